#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialCompleteSendType { NotSend = 0, Immediate = 1, Complete = 2, MaxCount = 3 };

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialCompleteSendType>();
} // namespace QXTag
