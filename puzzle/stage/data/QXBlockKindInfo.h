/*
 * Describes one tile kind by a tile type for each of its four sides, a match point value and a
 * list of path numbers. QXStageCategory looks the record up by BlockKindType.
 */
#pragma once

#include "puzzle/stage/data/QXBlockTypesTagEnums.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <vector>

class QXBlockKindInfo : public QXTag::QXTagData {
    QX_TAG_RECORD(QXBlockKindInfo)

public:
    QXBlockKindType BlockKindType = QXBlockKindType::Unusable;
    QXBlockTileType BlockTileType_L = QXBlockTileType::None;
    QXBlockTileType BlockTileType_R = QXBlockTileType::None;
    QXBlockTileType BlockTileType_T = QXBlockTileType::None;
    QXBlockTileType BlockTileType_B = QXBlockTileType::None;
    int32_t FindMatchPoint = 0;
    std::vector<int32_t> PathInfoList;
};
