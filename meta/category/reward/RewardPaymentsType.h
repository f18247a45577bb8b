#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class RewardPaymentsType { Immediate = 0, Mail = 1, MaxCount = 2 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<RewardPaymentsType>();
} // namespace QXTag
