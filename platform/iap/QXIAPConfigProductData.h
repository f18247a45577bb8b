#pragma once

#include <cstdint>
#include <string>

// One product registered with the store: which shop item it sells.
struct QXIAPConfigProductData {
    std::uint32_t ShopUID = 0;
    std::uint32_t ShopItemUID = 0;
    std::string ProductID;
    // Always the store's consumable type: purchases are granted by the contents
    // layer, which knows the items sold once.
    std::int32_t ProductType = 0;
};
