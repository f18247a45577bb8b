/*
 * Pairs each QXTutorialOperatorAppearType name with its stored integer, leaving out the bound
 * MaxCount.
 */
#include "screens/tutorial/data/QXTutorialOperatorAppearType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialOperatorAppearType>() {
    static const QXTagEnumInfo info("QXTutorialOperatorAppearType",
                                    {{"None", 0}, {"Appear", 1}, {"Focus", 2}});
    return info;
}

} // namespace QXTag
