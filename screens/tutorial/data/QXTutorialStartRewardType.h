#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialStartRewardType { Reward = 0, ConsumeItem = 1, MaxCount = 2 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialStartRewardType>();
} // namespace QXTag
