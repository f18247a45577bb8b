/*
 * Category that owns the quests in a plain list.
 */
#pragma once

#include "meta/category/quest/QXQuestData.h"
#include "tagdata/core/QXTagCategoryData.h"

#include <memory>
#include <string>
#include <vector>

class QXQuestCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXQuestCategory)

public:
    QXQuestCategory() = default;
    explicit QXQuestCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    std::vector<std::unique_ptr<QXQuestData>> QuestList;

public:
    /* Null if no quest matches. The pointer is borrowed and ends with its entry in QuestList. */
    const QXQuestData* GetData(uint32_t uid) const;
};
