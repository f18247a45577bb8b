/*
 * Describes the Consume drop entry to the tag system: grade rates, a count range and a second
 * count range with its own rate, on top of the base entry's fields.
 */
#include "meta/category/reward/QXRewardDropRandomItemConsume.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropRandomItemConsume::StaticTagClass() {
    // Member names are plain strings, so renaming a C++ field doesn't rename the text given here.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropRandomItemConsume>("QXRewardDropRandomItemConsume",
                                                                "RewardDropRandomItemConsume")
            .Member("GradeRateList", &QXRewardDropRandomItemConsume::GradeRateList)
            .Member("MinCount", &QXRewardDropRandomItemConsume::MinCount)
            .Member("MaxCount", &QXRewardDropRandomItemConsume::MaxCount)
            .Member("CriRate", &QXRewardDropRandomItemConsume::CriRate)
            .Member("CriMinCount", &QXRewardDropRandomItemConsume::CriMinCount)
            .Member("CriMaxCount", &QXRewardDropRandomItemConsume::CriMaxCount)
            .Derives(QXRewardDropRandomItemBase::StaticTagClass())
            .Done());
    return data;
}
