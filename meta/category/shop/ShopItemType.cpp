/*
 * Pairs the shop item type names Simple and Main with integers.
 */
#include "meta/category/shop/ShopItemType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<ShopItemType>() {
    static const QXTagEnumInfo info("ShopItemType", {{"Simple", 0}, {"Main", 1}});
    return info;
}

} // namespace QXTag
