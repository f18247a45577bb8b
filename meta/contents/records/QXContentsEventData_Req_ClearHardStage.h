/*
 * Req record of ClearHardStage, carrying one field level that is 0 until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_ClearHardStage : public QXContentsEventData {
public:
    QXContentsEventData_Req_ClearHardStage() : QXContentsEventData(ContentsEventType::ClearHardStage) {}

    int32_t FieldLevel = 0;
};
