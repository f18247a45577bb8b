/*
 * Pairs each QXTutorialCompleteSendType name with its stored integer; MaxCount is a bound and gets
 * no name.
 */
#include "screens/tutorial/data/QXTutorialCompleteSendType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialCompleteSendType>() {
    static const QXTagEnumInfo info("QXTutorialCompleteSendType",
                                    {{"NotSend", 0}, {"Immediate", 1}, {"Complete", 2}});
    return info;
}

} // namespace QXTag
