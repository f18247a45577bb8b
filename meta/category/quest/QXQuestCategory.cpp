/*
 * Describes the quest list to the tag system and finds a quest by UID.
 */
#include "meta/category/quest/QXQuestCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXQuestCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXQuestCategory>("QXQuestCategory", "QuestCategory", TagType::Category)
            .Member("QuestList", &QXQuestCategory::QuestList)
            .Done());
    return data;
}

// Walks the list from the front, past null entries, so the cost grows with its length and the
// first of two equal UIDs wins.
const QXQuestData* QXQuestCategory::GetData(uint32_t uid) const {
    for (const std::unique_ptr<QXQuestData>& data : QuestList) {
        if (data && data->UID == uid) {
            return data.get();
        }
    }
    return nullptr;
}
