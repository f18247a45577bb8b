#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialOperatorAppearType { None = 0, Appear = 1, Focus = 2, MaxCount = 3 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialOperatorAppearType>();
} // namespace QXTag
