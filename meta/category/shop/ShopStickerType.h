#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class ShopStickerType { None = 0, Sale = 1, Bestvalue = 2, MaxCount = 3 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<ShopStickerType>();
} // namespace QXTag
