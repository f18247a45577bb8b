/*
 * Stores the account values that belong together in one call, and sets the progress back to zero
 * and the user ID back to empty.
 */
#include "meta/user/QXAccountData.h"

void QXAccountData::SetDailyState(int32_t level, int32_t clearCount, int64_t endTimeSec) {
    EnterDailyFieldLevel = level;
    DailyFieldClearCount = clearCount;
    EndDailyFieldTimeSec = endTimeSec;
}

void QXAccountData::SetLastEnter(LastEnterType type, int32_t level) {
    m_LastEnterType = type;
    m_LastEnterLevel = level;
}

void QXAccountData::Clear() {
    UserID.clear();
    BestClearNormalFieldLevel = 0;
    BestClearHardFieldLevel = 0;
    SetDailyState(0, 0, 0);
    StarCount = 0;
    HintCount = 0;
}
