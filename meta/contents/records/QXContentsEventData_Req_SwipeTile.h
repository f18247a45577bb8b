/*
 * Req record of SwipeTile: the tile, the regions it leaves and enters, and the destination
 * coordinate. Unlike the Res record, it has no source coordinate.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXContentsEventEnums.h"
#include "puzzle/math/QXCoordinate.h"

#include <cstdint>

class QXContentsEventData_Req_SwipeTile : public QXContentsEventData {
public:
    QXContentsEventData_Req_SwipeTile() : QXContentsEventData(ContentsEventType::SwipeTile) {}

    int32_t TileID = 0;
    QXMyParkCellRegionType SrcRegionType = QXMyParkCellRegionType::None;
    QXMyParkCellRegionType DestRegionType = QXMyParkCellRegionType::None;
    QXCoordinate DestCoord;
};
