/*
 * Res record of DailyReward: the hints added and the hint count, plus the ads flag and field
 * level.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_DailyReward : public QXContentsEventData {
public:
    QXContentsEventData_Res_DailyReward() : QXContentsEventData(ContentsEventType::DailyReward) {}

    int32_t AddHintCount = 0;
    int32_t HintCount = 0;
    bool IsAds = false;
    int32_t FieldLevel = 0;
};
