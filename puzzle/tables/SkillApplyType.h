#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class SkillApplyType { Immediate = 0, BlockTouchAll = 1, BlockTouchTwiceAll = 2, MaxCount = 3 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<SkillApplyType>();
} // namespace QXTag
