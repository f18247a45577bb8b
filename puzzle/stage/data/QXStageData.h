#pragma once

#include "puzzle/stage/data/QXLayerData.h"
#include "puzzle/stage/data/QXStageMapType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <memory>
#include <string>

class QXStageData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXStageData)

public:
    uint32_t UID = 0;
    int32_t DataVersion = 0;
    std::string Author;
    std::string NameTool;
    QXStageMapType StageMapType = QXStageMapType::Normal;
    int32_t Difficulty = 0;
    int32_t RandomSeed = 0;
    int32_t SnapSize = 0;
    int32_t UseSnapCount_Space = 0;
    int32_t UseSnapCount_Board = 0;
    std::unique_ptr<QXLayerData> LayerData;
};
