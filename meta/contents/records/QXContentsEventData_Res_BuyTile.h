/*
 * Res record of BuyTile: a star count only, without the tile type.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_BuyTile : public QXContentsEventData {
public:
    QXContentsEventData_Res_BuyTile() : QXContentsEventData(ContentsEventType::BuyTile) {}

    int32_t StarCount = 0;
};
