#pragma once

#include "puzzle/stage/data/QXBlockKindInfo.h"
#include "puzzle/stage/data/QXStageData.h"
#include "puzzle/stage/data/QXStageVersionInfo.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QXStageCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXStageCategory)

public:
    QXStageCategory() = default;
    explicit QXStageCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    QXTag::QXTagMap<uint32_t, QXStageData> Datas;
    std::vector<std::unique_ptr<QXBlockKindInfo>> GlobalBlockInfoList;
    float BeginnerMinusValue = -2.0f;
    float ExperienceMinusValue = -2.5f;
    float ExperienceValue01 = 0.0f;
    float ExperienceValue02 = 0.0f;
    float AdvancedValue01 = 0.0f;
    float AdvancedValue02 = 0.0f;
    int32_t CurrStageDataVersion = 0;
    std::vector<std::unique_ptr<QXStageVersionInfo>> SaveStageVersionInfoList;
};
