/*
 * Res record of ClearDailyStage: the field level, the previous and current star counts, and the
 * daily field's level, clear count and end time.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_ClearDailyStage : public QXContentsEventData {
public:
    QXContentsEventData_Res_ClearDailyStage() : QXContentsEventData(ContentsEventType::ClearDailyStage) {}

    int32_t FieldLevel = 0;
    int32_t PrevStarCount = 0;
    int32_t StarCount = 0;
    int32_t EnterDailyFieldLevel = 0;
    int32_t DailyFieldClearCount = 0;
    int64_t EndDailyFieldTimeSec = 0;
};
