#pragma once

#include "meta/category/QXFieldType.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"

#include <cstdint>
#include <memory>
#include <vector>

class QXBlockInfo;
class QXFieldData;
class QXStageData;

// Builds the setting data of a stage start from the field and stage tables.
class QXIngameDataFactory {
public:
    // None, with the stage-load error popup, when the field type has no table
    // or the level no entry.
    static std::unique_ptr<QXIngameSettingData> CreateSettingData(QXFieldType fieldType, int level);
    static std::unique_ptr<QXIngameSettingData> CreateSettingData(const QXFieldData* field);

    static void FillStageMapInfo(QXIngameSettingData& setting, uint32_t stageUID, bool markNew);
    static void ApplyStageData(QXIngameSettingStageMapInfo* mapInfo, const QXStageData* stage, bool markNew);
    static void FillBlockInfoList(std::vector<QXIngameSettingBlockInfo>& target,
                                  const std::vector<std::unique_ptr<QXBlockInfo>>& blocks, bool markNew);

    // The snap size a stage with the default snap size takes for its board width.
    static int ChooseSnapSize(int storedSnapSize, int boardWidth);
};
