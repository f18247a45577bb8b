#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialOperatorDisappearType { None = 0, Disappear = 1, UnFocus = 2, MaxCount = 3 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialOperatorDisappearType>();
} // namespace QXTag
