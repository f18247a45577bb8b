#pragma once

// What a rewarded ad is watched for.
enum class QXRewardAdsType { DailyReward = 0, MaxCount = 1 };
