/*
 * Res record of SwipeTile: a tile, region and coordinate for both the source and the destination,
 * where the Req record names one tile and only the destination's coordinate.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXContentsEventEnums.h"
#include "puzzle/math/QXCoordinate.h"

#include <cstdint>

class QXContentsEventData_Res_SwipeTile : public QXContentsEventData {
public:
    QXContentsEventData_Res_SwipeTile() : QXContentsEventData(ContentsEventType::SwipeTile) {}

    int32_t SrcTileID = 0;
    QXMyParkCellRegionType SrcRegionType = QXMyParkCellRegionType::None;
    QXCoordinate SrcRegionCoord;
    int32_t DestTileID = 0;
    QXMyParkCellRegionType DestRegionType = QXMyParkCellRegionType::None;
    QXCoordinate DestRegionCoord;
};
