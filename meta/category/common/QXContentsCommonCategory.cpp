/*
 * Binds the fields of the common settings record to the names the tag system knows them by. Each
 * entry pairs a string with a member pointer, so values can be reached by name without code for
 * each field. The record is tagged as a Category and consists of single numbers plus one list of
 * star counts.
 */
#include "meta/category/common/QXContentsCommonCategory.h"

#include "tagdata/meta/QXTagClassBuilder.h"

using QXTag::TagType;

// A setting added to the class needs its own Member entry here; declaring the field alone does not
// put it in this description. The strings match the member names letter for letter, unusual
// spellings included, but the compiler does not check that, so renaming a member leaves its string
// unchanged.
const QXTag::QXMetaClassData& QXContentsCommonCategory::StaticTagClass() {
    // A function-local static is built on the first call, and C++ guarantees that happens once
    // even with several threads. The reference returned therefore stays valid until the program's
    // statics are destroyed.
    static const QXTag::QXMetaClassData data(
        QXTag::QXTagClassBuilder<QXContentsCommonCategory>("QXContentsCommonCategory",
                                                           "ContentsCommonCategory", TagType::Category)
            .Member("AppEvaluateFirstShowClearStageLevel",
                    &QXContentsCommonCategory::AppEvaluateFirstShowClearStageLevel)
            .Member("DailyRewawrdStartNormalClearLevel",
                    &QXContentsCommonCategory::DailyRewawrdStartNormalClearLevel)
            .Member("AppEvaluateAfterShowDelayHour", &QXContentsCommonCategory::AppEvaluateAfterShowDelayHour)
            .Member("HardFieldNeedClearLevelPerHardLevel",
                    &QXContentsCommonCategory::HardFieldNeedClearLevelPerHardLevel)
            .Member("NormalClearRewardStar", &QXContentsCommonCategory::NormalClearRewardStar)
            .Member("HardClearRewardStar", &QXContentsCommonCategory::HardClearRewardStar)
            .Member("DailyClearRewardStar", &QXContentsCommonCategory::DailyClearRewardStar)
            .Member("HardModeOpenLevel", &QXContentsCommonCategory::HardModeOpenLevel)
            .Member("InitHintCount", &QXContentsCommonCategory::InitHintCount)
            .Member("NpcUserCountPerTile", &QXContentsCommonCategory::NpcUserCountPerTile)
            .Member("NpcUserLikesIncTimeSec", &QXContentsCommonCategory::NpcUserLikesIncTimeSec)
            .Member("NpcUseLikesMulFactor", &QXContentsCommonCategory::NpcUseLikesMulFactor)
            .Member("MaxNpcUseLikesFactor", &QXContentsCommonCategory::MaxNpcUseLikesFactor)
            .Member("BuyMyParkPieceCountSmall", &QXContentsCommonCategory::BuyMyParkPieceCountSmall)
            .Member("BuyMyParkPieceCountLarge", &QXContentsCommonCategory::BuyMyParkPieceCountLarge)
            .Member("BuyMyParkPieceNeedStarCountSmall",
                    &QXContentsCommonCategory::BuyMyParkPieceNeedStarCountSmall)
            .Member("BuyMyParkPieceNeedStarCountLarge",
                    &QXContentsCommonCategory::BuyMyParkPieceNeedStarCountLarge)
            .Member("DailyReawrdHintCountSmall", &QXContentsCommonCategory::DailyReawrdHintCountSmall)
            .Member("DailyReawrdHintCountMedium", &QXContentsCommonCategory::DailyReawrdHintCountMedium)
            .Member("DailyReawrdHintCountLarge", &QXContentsCommonCategory::DailyReawrdHintCountLarge)
            .Member("AdsIntersStartNormalClearLevel",
                    &QXContentsCommonCategory::AdsIntersStartNormalClearLevel)
            .Member("DailyStageStartClearLevel", &QXContentsCommonCategory::DailyStageStartClearLevel)
            .Member("MyParkTileBuyNeedStarCountList",
                    &QXContentsCommonCategory::MyParkTileBuyNeedStarCountList)
            .Done());
    return data;
}
