/*
 * Req record of EnterHardStage, carrying one field level that is 0 until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_EnterHardStage : public QXContentsEventData {
public:
    QXContentsEventData_Req_EnterHardStage() : QXContentsEventData(ContentsEventType::EnterHardStage) {}

    int32_t FieldLevel = 0;
};
