#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialUserInputIgnoreType { None = 0, CantDrag = 1, CantRotate = 2, MaxCount = 3 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialUserInputIgnoreType>();
} // namespace QXTag
