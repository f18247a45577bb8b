#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class ShopType { InApp = 0, MaxCount = 1 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<ShopType>();
} // namespace QXTag
