/*
 * Req record of ClearNormalStage: the field level and the playing time in seconds, with fractions.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_ClearNormalStage : public QXContentsEventData {
public:
    QXContentsEventData_Req_ClearNormalStage() : QXContentsEventData(ContentsEventType::ClearNormalStage) {}

    float PlayingTimeSec = 0.0f;
    int32_t FieldLevel = 0;
};
