/*
 * One shop that owns its items in list order. Its lookups return borrowed pointers, which must not
 * outlive the shop or the removal of the item.
 */
#pragma once

#include "meta/category/shop/QXShopItemData.h"
#include "meta/category/shop/ShopType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <memory>
#include <vector>

class QXShopData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXShopData)

public:
    uint32_t UID = 0;
    ::ShopType ShopType = ::ShopType::InApp;
    const QXShopItemData* GetShopItem(uint32_t itemUid) const;
    const QXShopItemData* GetShopItemAt(int index) const;

    std::vector<std::unique_ptr<QXShopItemData>> ShopItemDatas;
};
