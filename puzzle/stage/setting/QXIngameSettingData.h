#pragma once

#include "meta/category/QXFieldType.h"
#include "puzzle/stage/setting/QXIngameSettingStageMapInfo.h"

#include <cstdint>
#include <memory>

class QXStageSaveData;

// What one start of one stage plays: the field entry and its board layout.
class QXIngameSettingData {
public:
    uint32_t FieldUID = 0;
    int FieldLevel = 0;
    QXFieldType FieldType = QXFieldType::Normal;
    std::unique_ptr<QXIngameSettingStageMapInfo> StageMapInfo =
        std::make_unique<QXIngameSettingStageMapInfo>();
    // The saved game to restore. The record belongs to its save slot, which
    // outlives every start of a stage.
    QXStageSaveData* StagePlayingData = nullptr;
};
