/*
 * Req record of EnterNormalStage, carrying one field level that is 0 until set.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Req_EnterNormalStage : public QXContentsEventData {
public:
    QXContentsEventData_Req_EnterNormalStage() : QXContentsEventData(ContentsEventType::EnterNormalStage) {}

    int32_t FieldLevel = 0;
};
