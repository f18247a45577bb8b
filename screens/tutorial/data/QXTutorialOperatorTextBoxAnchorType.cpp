/*
 * Pairs each QXTutorialOperatorTextBoxAnchorType name with its integer; Middle is 3, after Bottom,
 * not between the two.
 */
#include "screens/tutorial/data/QXTutorialOperatorTextBoxAnchorType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialOperatorTextBoxAnchorType>() {
    static const QXTagEnumInfo info("QXTutorialOperatorTextBoxAnchorType",
                                    {{"None", 0}, {"Top", 1}, {"Bottom", 2}, {"Middle", 3}});
    return info;
}

} // namespace QXTag
