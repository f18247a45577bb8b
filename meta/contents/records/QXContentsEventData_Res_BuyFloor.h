/*
 * Res record of BuyFloor: the coordinate, as in the Req record, and a star count.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_BuyFloor : public QXContentsEventData {
public:
    QXContentsEventData_Res_BuyFloor() : QXContentsEventData(ContentsEventType::BuyFloor) {}

    int32_t CoordX = 0;
    int32_t CoordY = 0;
    int32_t StarCount = 0;
};
