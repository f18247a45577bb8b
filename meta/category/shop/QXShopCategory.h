/*
 * Holds the shops keyed by UID. A shop is found directly through its key, while a search by type
 * or item walks the table; returned pointers are borrowed from the table and may be null.
 */
#pragma once

#include "meta/category/shop/QXShopData.h"
#include "tagdata/core/QXTagCategoryData.h"
#include "tagdata/core/QXTagMap.h"

#include <cstdint>
#include <string>

class QXShopCategory : public QXTag::QXTagCategoryData {
    QX_TAG_RECORD(QXShopCategory)

public:
    QXShopCategory() = default;
    explicit QXShopCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    const QXShopData* GetData(uint32_t shopUid) const { return Datas.Find(shopUid); }
    const QXShopData* GetShopByType(::ShopType type) const;
    bool FindShopItem(uint32_t itemUid, const QXShopItemData*& item, uint32_t& shopUid) const;
    const QXShopItemData* GetShopItem(uint32_t itemUid) const;

    QXTag::QXTagMap<uint32_t, QXShopData> Datas;
};
