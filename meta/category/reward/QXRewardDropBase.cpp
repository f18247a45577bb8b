/*
 * Registers the fields shared by the drop tables; the assign and random tables add their own Datas
 * and refer to this description through Derives.
 */
#include "meta/category/reward/QXRewardDropBase.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXRewardDropBase::StaticTagClass() {
    // Description is an ordinary member here with no translation UID, unlike DisplayName, whose
    // UID field is linked to it by name.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropBase>("QXRewardDropBase", "RewardDropBase")
            .Member("UID", &QXRewardDropBase::UID, TagType::UniqueID)
            .Member("Description", &QXRewardDropBase::Description)
            .Untagged("DisplayName", &QXRewardDropBase::DisplayName)
            .Translation("DisplayNameUID", &QXRewardDropBase::DisplayNameUID, "DisplayName")
            .Member("IconAtlas", &QXRewardDropBase::IconAtlas, TagType::Atlas)
            .Member("IconSprite", &QXRewardDropBase::IconSprite, TagType::Sprite)
            .Member("RepeatMin", &QXRewardDropBase::RepeatMin)
            .Member("RepeatMax", &QXRewardDropBase::RepeatMax)
            .Done());
    return data;
}
