#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXSoundType { BGM = 0, UI = 1, Effect = 2, None = 3, MaxCount = 4 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXSoundType>();
} // namespace QXTag
