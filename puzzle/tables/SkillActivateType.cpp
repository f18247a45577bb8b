/*
 * Gives the tag system the name and number pairs for the activation enum.
 */
#include "puzzle/tables/SkillActivateType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<SkillActivateType>() {
    static const QXTagEnumInfo info("SkillActivateType", {{"Active", 0}, {"Passive", 1}});
    return info;
}

} // namespace QXTag
