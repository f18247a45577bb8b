/*
 * Registers a quest's identity, texts, icon, type, completion value and reward by name.
 */
#include "meta/category/quest/QXQuestData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXQuestData::StaticTagClass() {
    // Only Description has a translation UID; NameTool is registered as an ordinary member. Inside
    // the class the field QuestType hides the enum of the same name, so &QXQuestData::QuestType
    // here means the field.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXQuestData>("QXQuestData", "QuestData")
            .Member("UID", &QXQuestData::UID, TagType::UniqueID)
            .Member("GroupID", &QXQuestData::GroupID)
            .Member("Rate", &QXQuestData::Rate)
            .Member("NameTool", &QXQuestData::NameTool)
            .Untagged("Description", &QXQuestData::Description)
            .Translation("DescriptionUID", &QXQuestData::DescriptionUID, "Description")
            .Member("IconAtlas", &QXQuestData::IconAtlas, TagType::Atlas)
            .Member("IconSprite", &QXQuestData::IconSprite, TagType::Sprite)
            .Member("QuestType", &QXQuestData::QuestType)
            .Member("CompleteValue01", &QXQuestData::CompleteValue01)
            .Member("RewardID", &QXQuestData::RewardID)
            .Done());
    return data;
}
