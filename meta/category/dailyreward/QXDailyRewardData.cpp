/*
 * Describes a daily reward entry, its Rate and RewardID, to the tag system through one description
 * built on first use and shared afterwards.
 */
#include "meta/category/dailyreward/QXDailyRewardData.h"

#include "tagdata/meta/QXTagClassBuilder.h"

const QXTag::QXMetaClassData& QXDailyRewardData::StaticTagClass() {
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXDailyRewardData>("QXDailyRewardData", "DailyRewardData")
            .Member("Rate", &QXDailyRewardData::Rate)
            .Member("RewardID", &QXDailyRewardData::RewardID)
            .Done());
    return data;
}
