/*
 * Pairs each QXTutorialOperatorDisappearType name with its stored integer; a new value needs an
 * entry here too.
 */
#include "screens/tutorial/data/QXTutorialOperatorDisappearType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialOperatorDisappearType>() {
    static const QXTagEnumInfo info("QXTutorialOperatorDisappearType",
                                    {{"None", 0}, {"Disappear", 1}, {"UnFocus", 2}});
    return info;
}

} // namespace QXTag
