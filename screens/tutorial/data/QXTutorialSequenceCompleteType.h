#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class QXTutorialSequenceCompleteType {
    ClickOperator = 0,
    ClickButton = 1,
    SwipeBlock = 2,
    RotateBlock = 3,
    DontComplete = 4,
    MaxCount = 5
};

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialSequenceCompleteType>();
} // namespace QXTag
