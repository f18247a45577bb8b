/*
 * Res record of UpdateDailyContents: the same three daily field values that the Res records of
 * Login and ClearDailyStage carry.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_UpdateDailyContents : public QXContentsEventData {
public:
    QXContentsEventData_Res_UpdateDailyContents()
        : QXContentsEventData(ContentsEventType::UpdateDailyContents) {}

    int32_t EnterDailyFieldLevel = 0;
    int32_t DailyFieldClearCount = 0;
    int64_t EndDailyFieldTimeSec = 0;
};
