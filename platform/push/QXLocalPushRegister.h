#pragma once

#include "platform/push/LocalPushType.h"

#include <cstdint>

// The return reminders' rules: what is scheduled when the app goes to the
// background, and a lock count with which a screen keeps them off.
class QXLocalPushRegister {
public:
    static constexpr std::uint32_t TitleTextId = 628738;
    static constexpr std::uint32_t ReturnTextId = 650498;
    static constexpr std::uint32_t DailyPuzzleTextId = 654850;
    // A reminder due sooner than this is not worth one.
    static constexpr std::int64_t MinimumDelayMilliseconds = 3600000;

    static void Lock() { ++ms_LockCount; }
    static void Unlock();
    static bool IsLocked() { return ms_LockCount > 0; }
    static std::int32_t GetLockCount() { return ms_LockCount; }

    // On pause and before quitting: replaces what is scheduled by this
    // pause's reminders, when there is an account, the data set is loaded,
    // the register is not locked and the player wants reminders.
    static void RefreshSchedule();
    static void CancelAll();
    static void ScheduleAll();
    static bool Schedule(LocalPushType type, std::uint32_t textId, std::int64_t delayMilliseconds,
                         bool skipIfSoon);

private:
    static inline std::int32_t ms_LockCount = 0;
};
