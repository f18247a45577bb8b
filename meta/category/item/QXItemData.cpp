/*
 * Registers the fields common to the item kinds; QXItemData_Hint and QXItemData_Money build on
 * this description through Derives.
 */
#include "meta/category/item/QXItemData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXItemData::StaticTagClass() {
    // A field added here is described once for the base, not again in each kind. Name and
    // Description are tied to their UID fields by the last argument of Translation.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXItemData>("QXItemData", "ItemData")
            .Member("UID", &QXItemData::UID, TagType::UniqueID)
            .Untagged("Name", &QXItemData::Name)
            .Translation("NameUID", &QXItemData::NameUID, "Name")
            .Untagged("Description", &QXItemData::Description)
            .Translation("DescriptionUID", &QXItemData::DescriptionUID, "Description")
            .Member("IconAtlas", &QXItemData::IconAtlas, TagType::Atlas)
            .Member("IconSprite", &QXItemData::IconSprite, TagType::Sprite)
            .Member("StackCount", &QXItemData::StackCount)
            .Member("PriceSellCash", &QXItemData::PriceSellCash)
            .Done());
    return data;
}
