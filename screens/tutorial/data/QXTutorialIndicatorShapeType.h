#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialIndicatorShapeType { Round = 0, Rectangle = 1, Target = 2, MaxCount = 3 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialIndicatorShapeType>();
} // namespace QXTag
