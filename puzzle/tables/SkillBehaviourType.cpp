/*
 * Lists the name and stored integer of the SkillBehaviourType values, so that tag code can look
 * the enum up through QXTagEnumOf.
 */
#include "puzzle/tables/SkillBehaviourType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<SkillBehaviourType>() {
    // Built on the first call and shared by later ones. The pairs repeat the enum's numbers by
    // hand, so a new value has to be added in both places.
    static const QXTagEnumInfo info("SkillBehaviourType", {{"BlockDestroyOnce", 0},
                                                           {"BlockChangeRedBlock", 1},
                                                           {"BlockChangeMergeMatchBlock01", 2},
                                                           {"BlockChangeNormalBlockToRandom", 3},
                                                           {"BlockChangeUpgrade", 4},
                                                           {"BlockChangeRandomUpgrade", 5},
                                                           {"BlockExchange", 6},
                                                           {"AddPointFactor", 7},
                                                           {"MoveGravityDamageBlockAll", 8}});
    return info;
}

} // namespace QXTag
