/*
 * Ties the sound type names to their stored integers, leaving out MaxCount.
 */
#include "app/sound/QXSoundType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXSoundType>() {
    static const QXTagEnumInfo info("QXSoundType", {{"BGM", 0}, {"UI", 1}, {"Effect", 2}, {"None", 3}});
    return info;
}

} // namespace QXTag
