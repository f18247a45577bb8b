/*
 * Holds the size of a layer and owns its tile records.
 */
#pragma once

#include "puzzle/stage/data/QXBlockInfo.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <memory>
#include <vector>

class QXLayerData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXLayerData)

public:
    int32_t SizeX = 0;
    int32_t SizeY = 0;
    /* Null entries are tolerated by stage setup, which skips them. */
    std::vector<std::unique_ptr<QXBlockInfo>> BlockList;
};
