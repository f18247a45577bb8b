/*
 * Holds the game-wide numbers for level thresholds, star rewards, hints and purchases as public
 * fields, with no logic or range checks of its own.
 */
#pragma once

#include "tagdata/core/QXTagCategoryData.h"

#include <cstdint>
#include <string>
#include <vector>

class QXContentsCommonCategory : public QXTag::QXTagCategoryData {
    /* StaticTagClass, defined in the source file, gets its declaration from this macro. */
    QX_TAG_RECORD(QXContentsCommonCategory)

public:
    QXContentsCommonCategory() = default;
    explicit QXContentsCommonCategory(std::string name) : QXTagCategoryData(std::move(name)) {}

    /* The number fields start at zero, so a setting that is never filled in reads as 0 rather than
       as an indeterminate value. */
    int32_t AppEvaluateFirstShowClearStageLevel = 0;
    int32_t DailyRewawrdStartNormalClearLevel = 0;
    int32_t AppEvaluateAfterShowDelayHour = 0;
    int32_t HardFieldNeedClearLevelPerHardLevel = 0;
    int32_t NormalClearRewardStar = 0;
    int32_t HardClearRewardStar = 0;
    int32_t DailyClearRewardStar = 0;
    int32_t HardModeOpenLevel = 0;
    int32_t InitHintCount = 0;
    int32_t NpcUserCountPerTile = 0;
    int32_t NpcUserLikesIncTimeSec = 0;
    float NpcUseLikesMulFactor = 0.0f;
    float MaxNpcUseLikesFactor = 0.0f;
    int32_t BuyMyParkPieceCountSmall = 0;
    int32_t BuyMyParkPieceCountLarge = 0;
    int32_t BuyMyParkPieceNeedStarCountSmall = 0;
    int32_t BuyMyParkPieceNeedStarCountLarge = 0;
    int32_t DailyReawrdHintCountSmall = 0;
    int32_t DailyReawrdHintCountMedium = 0;
    int32_t DailyReawrdHintCountLarge = 0;
    int32_t AdsIntersStartNormalClearLevel = 0;
    int32_t DailyStageStartClearLevel = 0;
    /* Starts empty, so check the size before indexing. */
    std::vector<int32_t> MyParkTileBuyNeedStarCountList;
};
