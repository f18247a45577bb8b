/*
 * Describes the base drop entry to the tag system by pairing field names with member pointers.
 */
#include "meta/category/reward/QXRewardDropRandomItemBase.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropRandomItemBase::StaticTagClass() {
    // Built on the first call, then shared by later callers by reference.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropRandomItemBase>("QXRewardDropRandomItemBase",
                                                             "RewardDropRandomItemBase")
            .Member("Rate", &QXRewardDropRandomItemBase::Rate)
            .Member("PaymentsType", &QXRewardDropRandomItemBase::PaymentsType)
            .Done());
    return data;
}
