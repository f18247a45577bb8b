/*
 * Pairs the single shop type name, InApp, with zero.
 */
#include "meta/category/shop/ShopType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<ShopType>() {
    static const QXTagEnumInfo info("ShopType", {{"InApp", 0}});
    return info;
}

} // namespace QXTag
