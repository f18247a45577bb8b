#pragma once

#include "tagdata/meta/QXTagEnumInfo.h"

// Stored as its integer in the data set; the values are fixed.
enum class SkillBehaviourType {
    BlockDestroyOnce = 0,
    BlockChangeRedBlock = 1,
    BlockChangeMergeMatchBlock01 = 2,
    BlockChangeNormalBlockToRandom = 3,
    BlockChangeUpgrade = 4,
    BlockChangeRandomUpgrade = 5,
    BlockExchange = 6,
    AddPointFactor = 7,
    MoveGravityDamageBlockAll = 8,
    MaxCount = 9
};

namespace QXTag {
template <> const QXTagEnumInfo& QXTagEnumOf<SkillBehaviourType>();
} // namespace QXTag
