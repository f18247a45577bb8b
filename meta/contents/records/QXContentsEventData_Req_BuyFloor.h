/*
 * Req record of BuyFloor; left unset, it reads as the coordinate (0, 0).
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_BuyFloor : public QXContentsEventData {
public:
    QXContentsEventData_Req_BuyFloor() : QXContentsEventData(ContentsEventType::BuyFloor) {}

    int32_t CoordX = 0;
    int32_t CoordY = 0;
};
