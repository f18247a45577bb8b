/*
 * Req record of ClearDailyStage, carrying one field level that is 0 until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_ClearDailyStage : public QXContentsEventData {
public:
    QXContentsEventData_Req_ClearDailyStage() : QXContentsEventData(ContentsEventType::ClearDailyStage) {}

    int32_t FieldLevel = 0;
};
