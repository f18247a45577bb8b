/*
 * Supplies the name and integer pairs of the start reward enum, leaving out MaxCount.
 */
#include "screens/tutorial/data/QXTutorialStartRewardType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialStartRewardType>() {
    static const QXTagEnumInfo info("QXTutorialStartRewardType", {{"Reward", 0}, {"ConsumeItem", 1}});
    return info;
}

} // namespace QXTag
