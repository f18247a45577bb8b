/*
 * Registers the daily reward list and serves its entries by index, with the list keeping
 * ownership.
 */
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

const QXDailyRewardData* QXDailyRewardCategory::GetRewardData(int index) const {
    if (RewardList.empty()) {
        return nullptr;
    }
    // The negative test comes before the cast, which would turn -1 into a huge size. With 7
    // entries, both -1 and 7 give entry 0.
    if (index < 0 || static_cast<size_t>(index) >= RewardList.size()) {
        index = 0;
    }
    return RewardList[static_cast<size_t>(index)].get();
}
