#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXContentsEventEnums.h"

#include <cstdint>

class QXContentsEventData_Req_BuyTile : public QXContentsEventData {
public:
    QXContentsEventData_Req_BuyTile() : QXContentsEventData(ContentsEventType::BuyTile) {}

    QXMyParkBuyTileType BuyTileType = QXMyParkBuyTileType::None;
};

class QXContentsEventData_Res_BuyTile : public QXContentsEventData {
public:
    QXContentsEventData_Res_BuyTile() : QXContentsEventData(ContentsEventType::BuyTile) {}

    int32_t StarCount = 0;
};
