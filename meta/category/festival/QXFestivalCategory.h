/*
 * Gathers the festivals, their score classes, start conditions and schedules in one category, with
 * the block score settings beside them.
 */
#pragma once

#include "meta/category/festival/QXFestivalData.h"
#include "meta/category/festival/QXFestivalScheduleData.h"
#include "meta/category/festival/QXFestivalScoreClassData.h"
#include "meta/category/festival/QXStartConditionData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QXFestivalCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXFestivalCategory)

public:
    QXFestivalCategory() = default;
    explicit QXFestivalCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    /* Owns its records, as the three lists below do. A pointer from GetData survives growth of the
       vector but not removal of its entry. */
    std::vector<std::unique_ptr<QXFestivalData>> Datas;
    std::vector<std::unique_ptr<QXFestivalScoreClassData>> ClassDataList;
    std::vector<std::unique_ptr<QXStartConditionData>> StartConditionDataList;
    std::vector<std::unique_ptr<QXFestivalScheduleData>> FestivalScheduleDataList;
    std::vector<int32_t> SpecialBlockScoreList;
    float SpecialBlockScoreWeight = 1.0f;

public:
    /* Null when no festival has the UID. */
    const QXFestivalData* GetData(uint32_t uid) const;
};
