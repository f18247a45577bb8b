#include "meta/category/reward/QXRewardDropCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXRewardDropCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXRewardDropCategory>("QXRewardDropCategory", "RewardDropCategory",
                                                       TagType::Category)
            .Member("Datas", &QXRewardDropCategory::Datas)
            .Done());
    return data;
}
