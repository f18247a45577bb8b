/*
 * Describes the shop table and answers lookups in it. A shop can be found by its type, and an item
 * by its UID across the shops.
 */
#include "meta/category/shop/QXShopCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXShopCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXShopCategory>("QXShopCategory", "ShopCategory", TagType::Category)
            .Member("Datas", &QXShopCategory::Datas)
            .Done());
    return data;
}

// Returns the first match in the map's iteration order; null entries are skipped and no match
// gives null.
const QXShopData* QXShopCategory::GetShopByType(::ShopType type) const {
    for (const auto& [uid, shop] : Datas) {
        if (shop && shop->ShopType == type) {
            return shop.get();
        }
    }
    return nullptr;
}

// On a miss both outputs are reset, so old values in the caller's variables do not survive.
bool QXShopCategory::FindShopItem(uint32_t itemUid, const QXShopItemData*& item, uint32_t& shopUid) const {
    for (const auto& [uid, shop] : Datas) {
        if (!shop) {
            continue;
        }
        if (const QXShopItemData* found = shop->GetShopItem(itemUid)) {
            item = found;
            shopUid = shop->UID;
            return true;
        }
    }
    item = nullptr;
    shopUid = 0;
    return false;
}

const QXShopItemData* QXShopCategory::GetShopItem(uint32_t itemUid) const {
    const QXShopItemData* item = nullptr;
    uint32_t shopUid = 0;
    // The result flag can be ignored because a miss leaves item null.
    FindShopItem(itemUid, item, shopUid);
    return item;
}
