/*
 * One item of a shop, with its purchase rule, look and rewards.
 */
#pragma once

#include "meta/category/shop/ShopItemBuyType.h"
#include "meta/category/shop/ShopItemType.h"
#include "meta/category/shop/ShopStickerType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>
#include <vector>

class QXShopItemData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXShopItemData)

public:
    uint32_t UID = 0;
    /* Items with false here are left out of the cash shop item list. */
    bool IsUseable = true;
    std::string Desc;
    ShopItemBuyType ItemBuyType = ShopItemBuyType::Continue;
    ::ShopItemType ShopItemType = ::ShopItemType::Simple;
    ::ShopStickerType ShopStickerType = ::ShopStickerType::None;
    uint32_t RewardID = 0;
    /* Zero means no bonus reward when a purchase is granted. */
    uint32_t RewardIDBonus = 0;
    std::vector<std::string> ShopItemKeys;
};
