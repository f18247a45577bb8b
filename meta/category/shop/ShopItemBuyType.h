#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class ShopItemBuyType { Continue = 0, Once_Ads = 1, Once_OpenHardStage = 2, MaxCount = 3 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<ShopItemBuyType>();
} // namespace QXTag
