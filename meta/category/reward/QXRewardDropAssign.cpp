/*
 * Registers the assign table's own group list and links it to the fields that QXRewardDropBase
 * registers, through Derives.
 */
#include "meta/category/reward/QXRewardDropAssign.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXRewardDropAssign::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropAssign>("QXRewardDropAssign", "RewardDropAssign")
            .Member("Datas", &QXRewardDropAssign::Datas)
            .Derives(QXRewardDropBase::StaticTagClass())
            .Done());
    return data;
}
