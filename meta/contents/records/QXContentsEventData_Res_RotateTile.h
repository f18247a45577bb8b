/*
 * Res record of RotateTile: the tile and its rotation type, which is CW_0 until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "puzzle/board/QXBlockTypes.h"

#include <cstdint>

class QXContentsEventData_Res_RotateTile : public QXContentsEventData {
public:
    QXContentsEventData_Res_RotateTile() : QXContentsEventData(ContentsEventType::RotateTile) {}

    int32_t TileID = 0;
    QXBlockRotateType RotateType = QXBlockRotateType::CW_0;
};
