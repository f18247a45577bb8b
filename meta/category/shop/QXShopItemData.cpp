/*
 * Describes a shop item to the tag system, from its display and purchase settings to its reward
 * IDs and keys.
 */
#include "meta/category/shop/QXShopItemData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXShopItemData::StaticTagClass() {
    // UID is marked UniqueID, while both reward IDs are plain members, as they refer to rewards
    // rather than identify this item.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXShopItemData>("QXShopItemData", "ShopItemData")
            .Member("UID", &QXShopItemData::UID, TagType::UniqueID)
            .Member("IsUseable", &QXShopItemData::IsUseable)
            .Member("Desc", &QXShopItemData::Desc)
            .Member("ItemBuyType", &QXShopItemData::ItemBuyType)
            .Member("ShopItemType", &QXShopItemData::ShopItemType)
            .Member("ShopStickerType", &QXShopItemData::ShopStickerType)
            .Member("RewardID", &QXShopItemData::RewardID)
            .Member("RewardIDBonus", &QXShopItemData::RewardIDBonus)
            .Member("ShopItemKeys", &QXShopItemData::ShopItemKeys)
            .Done());
    return data;
}
