/*
 * Describes the buff drop entry to the tag system, adding its count range to what the base entry
 * describes.
 */
#include "meta/category/reward/QXRewardDropRandomItemBuff.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropRandomItemBuff::StaticTagClass() {
    // Derives() takes the base descriptor by calling the base's StaticTagClass, so that static is
    // built before this one is finished.
    static const QXTag::QXMetaClassData data(QXTag::QXTagClassBuilder<QXRewardDropRandomItemBuff>(
                                                 "QXRewardDropRandomItemBuff", "RewardDropRandomItemBuff")
                                                 .Member("MinCount", &QXRewardDropRandomItemBuff::MinCount)
                                                 .Member("MaxCount", &QXRewardDropRandomItemBuff::MaxCount)
                                                 .Derives(QXRewardDropRandomItemBase::StaticTagClass())
                                                 .Done());
    return data;
}
