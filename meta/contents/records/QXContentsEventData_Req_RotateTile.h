/*
 * Req record of RotateTile; it names the tile but no target rotation.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_RotateTile : public QXContentsEventData {
public:
    QXContentsEventData_Req_RotateTile() : QXContentsEventData(ContentsEventType::RotateTile) {}

    int32_t TileID = 0;
};
