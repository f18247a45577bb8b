/*
 * Supplies the name and integer pairs of the start condition enum; MaxCount is left out and so has
 * no name here.
 */
#include "screens/tutorial/data/QXTutorialStartConditionType.h"

namespace QXTag {

template <> const QXTagEnumInfo& QXTagEnumOf<QXTutorialStartConditionType>() {
    static const QXTagEnumInfo info("QXTutorialStartConditionType",
                                    {{"OnlyExplain", 0}, {"IngameStageStart", 1}});
    return info;
}

} // namespace QXTag
