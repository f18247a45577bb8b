/*
 * Res record of EnterNormalStage, with the same single level field as the Req record.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_EnterNormalStage : public QXContentsEventData {
public:
    QXContentsEventData_Res_EnterNormalStage() : QXContentsEventData(ContentsEventType::EnterNormalStage) {}

    int32_t FieldLevel = 0;
};
