/*
 * Pairs each stage map type with its text name; MaxCount, being just a bound, has none.
 */
#include "puzzle/stage/data/QXStageMapType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXStageMapType>() {
    static const QXTagEnumInfo info("QXStageMapType",
                                    {{"Normal", 0}, {"Hard", 1}, {"Daily", 2}, {"Test", 3}, {"MyPark", 4}});
    return info;
}

} // namespace QXTag
