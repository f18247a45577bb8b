#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class ShopItemType { Simple = 0, Main = 1, MaxCount = 2 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<ShopItemType>();
} // namespace QXTag
