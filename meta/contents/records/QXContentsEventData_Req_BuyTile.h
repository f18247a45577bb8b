/*
 * Req record of BuyTile, whose only field is a tile type that stays None until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXContentsEventEnums.h"

class QXContentsEventData_Req_BuyTile : public QXContentsEventData {
public:
    QXContentsEventData_Req_BuyTile() : QXContentsEventData(ContentsEventType::BuyTile) {}

    QXMyParkBuyTileType BuyTileType = QXMyParkBuyTileType::None;
};
