/*
 * Req record of DailyReward: a reward type that is None until set, an ads flag and a field level.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"
#include "meta/contents/QXContentsEventEnums.h"

#include <cstdint>

class QXContentsEventData_Req_DailyReward : public QXContentsEventData {
public:
    QXContentsEventData_Req_DailyReward() : QXContentsEventData(ContentsEventType::DailyReward) {}

    QXDailyRewardType DailyRewardType = QXDailyRewardType::None;
    bool IsAds = false;
    int32_t FieldLevel = 0;
};
