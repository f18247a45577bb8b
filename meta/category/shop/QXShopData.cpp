/*
 * Describes one shop and searches its item list. QXShopCategory calls the UID search shop by shop
 * when it looks for an item across the table.
 */
#include "meta/category/shop/QXShopData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXShopData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXShopData>("QXShopData", "ShopData")
                                                 .Member("UID", &QXShopData::UID, TagType::UniqueID)
                                                 .Member("ShopType", &QXShopData::ShopType)
                                                 .Member("ShopItemDatas", &QXShopData::ShopItemDatas)
                                                 .Done());
    return data;
}

// If two items share a UID, the earlier one wins.
const QXShopItemData* QXShopData::GetShopItem(uint32_t itemUid) const {
    for (const std::unique_ptr<QXShopItemData>& item : ShopItemDatas) {
        if (item && item->UID == itemUid) {
            return item.get();
        }
    }
    return nullptr;
}

// With three items, indexes 0 to 2 are accepted and -1 or 3 gives null. An accepted slot may
// itself hold null.
const QXShopItemData* QXShopData::GetShopItemAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= ShopItemDatas.size()) {
        return nullptr;
    }
    return ShopItemDatas[static_cast<size_t>(index)].get();
}
