/*
 * Pairs the names of the item buy types with their stored integers, leaving out MaxCount.
 */
#include "meta/category/shop/ShopItemBuyType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<ShopItemBuyType>() {
    static const QXTagEnumInfo info("ShopItemBuyType",
                                    {{"Continue", 0}, {"Once_Ads", 1}, {"Once_OpenHardStage", 2}});
    return info;
}

} // namespace QXTag
