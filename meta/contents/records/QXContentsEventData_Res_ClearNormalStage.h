/*
 * Res record of ClearNormalStage: the Req record's two values, the best level and the star counts.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>

class QXContentsEventData_Res_ClearNormalStage : public QXContentsEventData {
public:
    QXContentsEventData_Res_ClearNormalStage() : QXContentsEventData(ContentsEventType::ClearNormalStage) {}

    /* Starts at -1, so an unset value differs from level 0. */
    int32_t NewOpenHardLevel = -1;
    int32_t FieldLevel = 0;
    float PlayingTimeSec = 0.0f;
    int32_t BestClearNormalLevel = 0;
    int32_t PrevStarCount = 0;
    int32_t StarCount = 0;
};
