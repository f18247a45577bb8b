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
