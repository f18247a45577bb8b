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
    // A stage with this snap size takes its snap size from the board width.
    static constexpr int32_t DefaultSnapSize = 15;

    uint32_t UID = 0;
    int32_t DataVersion = 0;
    std::string Author = "\xEC\x97\x86\xEB\x8B\xA4";
    std::string NameTool;
    QXStageMapType StageMapType = QXStageMapType::Normal;
    int32_t Difficulty = 1;
    // 0 draws a new seed at every play.
    int32_t RandomSeed = 0;
    int32_t SnapSize = DefaultSnapSize;
    int32_t UseSnapCount_Space = 7;
    int32_t UseSnapCount_Board = 9;
    std::unique_ptr<QXLayerData> LayerData;
};
