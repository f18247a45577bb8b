/*
 * Pairs each QXTutorialSequenceCompleteType name with its stored integer. The same values are
 * compared by QXTutorialSystem when an action is reported, so a changed number here would name the
 * wrong action.
 */
#include "screens/tutorial/data/QXTutorialSequenceCompleteType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialSequenceCompleteType>() {
    static const QXTagEnumInfo info("QXTutorialSequenceCompleteType", {{"ClickOperator", 0},
                                                                       {"ClickButton", 1},
                                                                       {"SwipeBlock", 2},
                                                                       {"RotateBlock", 3},
                                                                       {"DontComplete", 4}});
    return info;
}

} // namespace QXTag
