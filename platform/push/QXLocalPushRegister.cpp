/*
 * Decides which reminders are handed to the notification manager. RefreshSchedule clears the old
 * ones and has ScheduleAll walk a fixed table, from which Schedule takes the texts and the delay.
 * The lock count and the account guard refreshing and cancelling; ScheduleAll and Schedule test
 * neither, so a direct call to them goes past both.
 */
#include "platform/push/QXLocalPushRegister.h"

#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "app/time/QXTime.h"
#include "meta/option/QXOptionSystem.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/push/QXLocalPushManager.h"
#include "tagdata/manager/QXTagManager.h"

#include <string>

namespace {

bool HasAccount() {
    const QXUserDataManager* userData = Module::SGT<QXUserDataManager>::Instance();
    const QXAccountData* account = userData != nullptr ? userData->Get<QXAccountData>() : nullptr;
    return account != nullptr && account->HasUserId();
}

// Without the options loaded the player's choice is unknown, and a reminder
// the player turned off is worse than none.
bool IsPushWanted() {
    const QXOptionSystem* options = Module::SGT<QXOptionSystem>::Instance();
    return options != nullptr && options->GetPushOption().m_UsePush;
}

std::string Text(std::uint32_t id) {
    // An id without a text gives "", and the reminder is still scheduled.
    return QXTextLookup::GetText(id).value_or("");
}

// One row of the table: the hour, minute and days are passed to QXTime, which works out the delay
// when the row is scheduled.
struct Reminder {
    LocalPushType m_Type;
    std::uint32_t m_TextId;
    int m_Hour;
    int m_Minute;
    int m_Days;
};

constexpr Reminder kReminders[] = {
    {LocalPushType::Day1, QXLocalPushRegister::ReturnTextId, 19, 0, 1},
    {LocalPushType::Day3, QXLocalPushRegister::ReturnTextId, 19, 0, 3},
    {LocalPushType::Day7, QXLocalPushRegister::ReturnTextId, 19, 0, 7},
    {LocalPushType::DailyPuzzle, QXLocalPushRegister::DailyPuzzleTextId, 9, 5, 0},
};

} // namespace

void QXLocalPushRegister::Unlock() {
    // Stops at zero, because a negative count would swallow the next Lock.
    if (ms_LockCount > 0) {
        --ms_LockCount;
    }
}

void QXLocalPushRegister::RefreshSchedule() {
    // Leaves before anything is cancelled, so the reminders already scheduled stay as they are.
    if (IsLocked() || Module::SGT<QXTag::QXTagManager>::Instance() == nullptr || !HasAccount()) {
        return;
    }
    // Cancels before asking for the player's choice, so turning reminders off also removes the old
    // ones at the next refresh.
    CancelAll();
    if (IsPushWanted()) {
        ScheduleAll();
    }
}

void QXLocalPushRegister::CancelAll() {
    if (!IsLocked() && HasAccount()) {
        QXLocalPushManager::CancelAllScheduled();
    }
}

void QXLocalPushRegister::ScheduleAll() {
    for (const Reminder& reminder : kReminders) {
        Schedule(reminder.m_Type, reminder.m_TextId,
                 QXTime::GetMillisecondsUntil(reminder.m_Hour, reminder.m_Minute, 0, reminder.m_Days), true);
    }
}

bool QXLocalPushRegister::Schedule(LocalPushType type, std::uint32_t textId, std::int64_t delayMilliseconds,
                                   bool skipIfSoon) {
    // A delay of 3599999 is dropped and 3600000 is kept; zero or a negative delay is dropped too.
    if (skipIfSoon && delayMilliseconds < MinimumDelayMilliseconds) {
        return false;
    }
    if (type == LocalPushType::MaxCount) {
        type = LocalPushType::Day1;
    }
    QXLocalPushManager::Schedule(type, Text(TitleTextId), Text(textId), 0, delayMilliseconds);
    // True means the reminder was passed on, not that a backend took it.
    return true;
}
