#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialOperatorTextBoxAnchorType { None = 0, Top = 1, Bottom = 2, Middle = 3, MaxCount = 4 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialOperatorTextBoxAnchorType>();
} // namespace QXTag
