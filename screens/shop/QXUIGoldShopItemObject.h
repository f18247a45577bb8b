#pragma once

#include "meta/category/shop/ShopItemType.h"
#include "meta/category/shop/ShopStickerType.h"

#include <cstdint>
#include <string>

// One offer of the gold shop's item list.
class QXUIGoldShopItemObject {
public:
    // What an offer shows; made from the shop table or by the purchase logic
    // with the store's price.
    struct Data {
        uint32_t ShopID = 0;
        uint32_t ShopItemID = 0;
        ::ShopItemType ShopItemType = ::ShopItemType::Simple;
        ::ShopStickerType ShopStickerType = ::ShopStickerType::None;
        // Reward-drop UIDs; 0 is none.
        uint32_t RewardDropUID = 0;
        uint32_t RewardDropUIDBonus = 0;
        std::string BuyPriceName;
    };
};
