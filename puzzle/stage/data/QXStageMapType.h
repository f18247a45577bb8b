#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXStageMapType { Normal = 0, Hard = 1, Daily = 2, Test = 3, MyPark = 4, MaxCount = 5 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXStageMapType>();
} // namespace QXTag
