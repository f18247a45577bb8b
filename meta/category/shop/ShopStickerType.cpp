/*
 * Pairs sticker type names with integers, keeping the spelling Bestvalue used in the enum.
 */
#include "meta/category/shop/ShopStickerType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<ShopStickerType>() {
    static const QXTagEnumInfo info("ShopStickerType", {{"None", 0}, {"Sale", 1}, {"Bestvalue", 2}});
    return info;
}

} // namespace QXTag
