/*
 * Res record of ClearHardStage: the field level, the best hard level, and the previous and current
 * star counts.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_ClearHardStage : public QXContentsEventData {
public:
    QXContentsEventData_Res_ClearHardStage() : QXContentsEventData(ContentsEventType::ClearHardStage) {}

    int32_t FieldLevel = 0;
    int32_t BestClearHardLevel = 0;
    int32_t PrevStarCount = 0;
    int32_t StarCount = 0;
};
