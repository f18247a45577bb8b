/*
 * Registers the random table's group list and links it through Derives to QXRewardDropBase, whose
 * description is built first if needed.
 */
#include "meta/category/reward/QXRewardDropRandom.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropRandom::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropRandom>("QXRewardDropRandom", "RewardDropRandom")
            .Member("Datas", &QXRewardDropRandom::Datas)
            .Derives(QXRewardDropBase::StaticTagClass())
            .Done());
    return data;
}
