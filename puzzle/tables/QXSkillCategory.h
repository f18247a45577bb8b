/*
 * Keeps skill records in a map and finds them by id.
 */
#pragma once

#include "puzzle/tables/QXSkillData.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>

class QXSkillCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXSkillCategory)

public:
    QXSkillCategory() = default;
    explicit QXSkillCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    // None for an unknown id.
    QXSkillData* GetData(uint32_t uid) const { return Datas.Find(uid); }

    // The map is public, so code can also reach records without GetData, whose null result covers
    // unknown ids.
    QXTag::QXTagMap<uint32_t, QXSkillData> Datas;
};
