#include "meta/category/dailyreward/QXDailyRewardCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

const QXTag::QXMetaClassData& QXDailyRewardCategory::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXDailyRewardCategory>("QXDailyRewardCategory", "DailyRewardCategory",
                                                        TagType::Category)
            .Member("RewardList", &QXDailyRewardCategory::RewardList)
            .Done());
    return data;
}
