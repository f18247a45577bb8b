/*
 * Res record of EnterHardStage, with the same single level field as the Req record.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_EnterHardStage : public QXContentsEventData {
public:
    QXContentsEventData_Res_EnterHardStage() : QXContentsEventData(ContentsEventType::EnterHardStage) {}

    int32_t FieldLevel = 0;
};
