#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialStartConditionType { OnlyExplain = 0, IngameStageStart = 1, MaxCount = 2 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialStartConditionType>();
} // namespace QXTag
