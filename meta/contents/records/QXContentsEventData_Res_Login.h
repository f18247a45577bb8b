/*
 * Res record of Login: the user's ID and creation version, the best normal and hard levels, the
 * daily field's state, and the star and hint counts.
 */
#pragma once

#include "meta/contents/QXContentsEventData.h"

#include <cstdint>
#include <string>

class QXContentsEventData_Res_Login : public QXContentsEventData {
public:
    QXContentsEventData_Res_Login() : QXContentsEventData(ContentsEventType::Login) {}

    std::string UserID;
    std::string CreateVersion;
    int32_t BestClearNormalFieldLevel = 0;
    int32_t BestClearHardFieldLevel = 0;
    int32_t EnterDailyFieldLevel = 0;
    int32_t DailyFieldClearCount = 0;
    int64_t EndDailyFieldTimeSec = 0;
    int32_t StarCount = 0;
    int32_t HintCount = 0;
};
