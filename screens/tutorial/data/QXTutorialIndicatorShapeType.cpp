/*
 * Pairs each QXTutorialIndicatorShapeType name with its stored integer; the numbers must match the
 * enum.
 */
#include "screens/tutorial/data/QXTutorialIndicatorShapeType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialIndicatorShapeType>() {
    static const QXTagEnumInfo info("QXTutorialIndicatorShapeType",
                                    {{"Round", 0}, {"Rectangle", 1}, {"Target", 2}});
    return info;
}

} // namespace QXTag
