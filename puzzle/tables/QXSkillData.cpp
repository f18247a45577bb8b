/*
 * Binds a skill's id, texts, behaviour enums, icon names and numeric parameters to their tags.
 */
#include "puzzle/tables/QXSkillData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXSkillData::StaticTagClass() {
    // Name and Description are untagged, and each has a translation entry that refers to it by the
    // same string. IconAtlas and IconSprite are both std::string, so the explicit Atlas and Sprite
    // types are what tell them apart. The enum fields are bound as their enum types, not as
    // integers.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXSkillData>("QXSkillData", "SkillData")
            .Member("UID", &QXSkillData::UID, TagType::UniqueID)
            .Untagged("Name", &QXSkillData::Name)
            .Translation("NameUID", &QXSkillData::NameUID, "Name")
            .Untagged("Description", &QXSkillData::Description)
            .Translation("DescriptionUID", &QXSkillData::DescriptionUID, "Description")
            .Member("ActivateType", &QXSkillData::ActivateType)
            .Member("ApplyType", &QXSkillData::ApplyType)
            .Member("BehaviourType", &QXSkillData::BehaviourType)
            .Member("IconAtlas", &QXSkillData::IconAtlas, TagType::Atlas)
            .Member("IconSprite", &QXSkillData::IconSprite, TagType::Sprite)
            .Member("Value01", &QXSkillData::Value01)
            .Member("Value02", &QXSkillData::Value02)
            .Member("Value03", &QXSkillData::Value03)
            .Member("Value04", &QXSkillData::Value04)
            .Member("Value05", &QXSkillData::Value05)
            .Member("Value06", &QXSkillData::Value06)
            .Member("DirectType", &QXSkillData::DirectType)
            .Done());
    return data;
}
