/*
 * Gives the tag system the name and number pairs for the apply enum.
 */
#include "puzzle/tables/SkillApplyType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<SkillApplyType>() {
    // MaxCount is left out.
    static const QXTagEnumInfo info("SkillApplyType",
                                    {{"Immediate", 0}, {"BlockTouchAll", 1}, {"BlockTouchTwiceAll", 2}});
    return info;
}

} // namespace QXTag
