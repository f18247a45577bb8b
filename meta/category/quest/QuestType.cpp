/*
 * Gives the tag system the name and number of QuestType's value.
 */
#include "meta/category/quest/QuestType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QuestType>() {
    static const QXTagEnumInfo info("QuestType", {{"Normal", 0}});
    return info;
}

} // namespace QXTag
