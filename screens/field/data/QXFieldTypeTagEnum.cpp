/*
 * Names the QXFieldType values 0 to 3 for the tag system; MaxCount gets no name.
 */
#include "screens/field/data/QXFieldTypeTagEnum.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXFieldType>() {
    static const QXTagEnumInfo info("QXFieldType",
                                    {{"Normal", 0}, {"Hard", 1}, {"Daily", 2}, {"DailyRandom", 3}});
    return info;
}

} // namespace QXTag
