/*
 * Req record of EnterDailyStage, carrying one field level that is 0 until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_EnterDailyStage : public QXContentsEventData {
public:
    QXContentsEventData_Req_EnterDailyStage() : QXContentsEventData(ContentsEventType::EnterDailyStage) {}

    int32_t FieldLevel = 0;
};
