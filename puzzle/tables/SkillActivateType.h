#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class SkillActivateType { Active = 0, Passive = 1, MaxCount = 2 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<SkillActivateType>();
} // namespace QXTag
