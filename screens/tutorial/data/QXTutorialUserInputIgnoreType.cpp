/*
 * Supplies the name and integer pairs of the input ignore enum, leaving out MaxCount.
 */
#include "screens/tutorial/data/QXTutorialUserInputIgnoreType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialUserInputIgnoreType>() {
    static const QXTagEnumInfo info("QXTutorialUserInputIgnoreType",
                                    {{"None", 0}, {"CantDrag", 1}, {"CantRotate", 2}});
    return info;
}

} // namespace QXTag
