/*
 * Carries the answer to a contents event into the rest of the game. Dispatch is the way in: a
 * successful response first goes through Apply, which writes its values to QXAccountData and logs
 * analytics, then to the listeners of its event type, and last to the caller's callback. A failed
 * response goes to the callback alone. Because of that order, listeners and the callback run after
 * the account has been written. The listeners live in one map shared by the whole program, so a
 * registration lasts until it is removed.
 */
#include "meta/contents/QXContentsEventReceiver.h"

#include "app/single/SGT.h"
#include "meta/contents/records/QXContentsEventData_Res_BuyCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_CheatKey.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearHardStage.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Res_DailyReward.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterDailyStage.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterHardStage.h"
#include "meta/contents/records/QXContentsEventData_Res_EnterNormalStage.h"
#include "meta/contents/records/QXContentsEventData_Res_Login.h"
#include "meta/contents/records/QXContentsEventData_Res_RestoreCashItem.h"
#include "meta/contents/records/QXContentsEventData_Res_UpdateDailyContents.h"
#include "meta/contents/records/QXContentsEventData_Res_UseHint.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/ads/QXAdsLogic.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/analytics/QXAnalyticsDefines.h"
#include "platform/analytics/QXAnalyticsLogic.h"

#include <algorithm>

namespace {

// Looks the account up afresh on each call and gives null when either the manager or its account
// part is missing, so every use has to test the result first.
QXAccountData* Account() {
    QXUserDataManager* manager = Module::SGT<QXUserDataManager>::Instance();
    return manager != nullptr ? manager->Get<QXAccountData>() : nullptr;
}

// Turns the field type into the text that the hint log takes. A value outside the four named cases
// gives "MaxCount" rather than null.
const char* FieldTypeName(QXFieldType type) {
    switch (type) {
    case QXFieldType::Normal:
        return "Normal";
    case QXFieldType::Hard:
        return "Hard";
    case QXFieldType::Daily:
        return "Daily";
    case QXFieldType::DailyRandom:
        return "DailyRandom";
    default:
        return "MaxCount";
    }
}

// Shared by the normal, hard and daily enter events: they differ in event name but send the level
// under the same parameter, FieldLevel.
void LogEnterStage(std::string_view name, int32_t fieldLevel) {
    QXAnalytics::LogEvent(name, {{"FieldLevel", QXAnalyticsLogic::Padded(fieldLevel, 4)}});
}

// Each answer's own step; an account part that does not exist is left alone.
void Apply(const QXContentsEventData& response) {
    QXAccountData* account = Account();
    using namespace QXAnalyticsDefines;
    // EventType decides which record the response is cast to, and static_cast does not check it at
    // run time. A record that reports another record's type would be read with the wrong layout,
    // so a new case must name exactly the class that returns its type.
    switch (response.EventType()) {
    case ContentsEventType::Login: {
        const auto& res = static_cast<const QXContentsEventData_Res_Login&>(response);
        if (account != nullptr) {
            account->SetUserID(res.UserID);
            account->SetBestClearNormalFieldLevel(res.BestClearNormalFieldLevel);
            account->SetBestClearHardFieldLevel(res.BestClearHardFieldLevel);
            account->SetDailyState(res.EnterDailyFieldLevel, res.DailyFieldClearCount,
                                   res.EndDailyFieldTimeSec);
            account->SetStarCount(res.StarCount);
            account->SetHintCount(res.HintCount);
        }
        // The analytics calls stand outside the account test, so the login is reported even when
        // there is no account to fill. The user ID and the property are set before the login event
        // is logged.
        QXAnalytics::SetUserID(res.UserID);
        QXAnalytics::SetProperty(CreateVersion, res.CreateVersion);
        QXAnalytics::LogEventWithVersion(Login);
        break;
    }
    case ContentsEventType::CreateAccount:
        QXAnalytics::LogEventWithVersion(CreateGuest);
        break;
    case ContentsEventType::UpdateDailyContents: {
        const auto& res = static_cast<const QXContentsEventData_Res_UpdateDailyContents&>(response);
        if (account != nullptr) {
            // The three daily values travel together, here as in the login and daily clear
            // answers, so the account never gets a level from one answer with a clear count or end
            // time from another.
            account->SetDailyState(res.EnterDailyFieldLevel, res.DailyFieldClearCount,
                                   res.EndDailyFieldTimeSec);
        }
        break;
    }
    case ContentsEventType::DailyReward: {
        const auto& res = static_cast<const QXContentsEventData_Res_DailyReward&>(response);
        if (account != nullptr) {
            // The response carries the new total beside the amount added, and the account takes
            // the total. With AddHintCount 2 and HintCount 7 the account is set to 7, while the
            // log gets both 2 and 7.
            account->SetHintCount(res.HintCount);
        }
        QXAnalyticsLogic::LogHintEarned(res.AddHintCount, res.HintCount,
                                        res.IsAds ? "DailyRewardAds" : "DailyReward", res.FieldLevel);
        break;
    }
    case ContentsEventType::EnterNormalStage:
        LogEnterStage(EnterStage_Normal,
                      static_cast<const QXContentsEventData_Res_EnterNormalStage&>(response).FieldLevel);
        break;
    case ContentsEventType::ClearNormalStage: {
        const auto& res = static_cast<const QXContentsEventData_Res_ClearNormalStage&>(response);
        if (account != nullptr) {
            account->SetBestClearNormalFieldLevel(res.BestClearNormalLevel);
            account->SetStarCount(res.StarCount);
        }
        break;
    }
    case ContentsEventType::EnterHardStage:
        LogEnterStage(EnterStage_Hard,
                      static_cast<const QXContentsEventData_Res_EnterHardStage&>(response).FieldLevel);
        break;
    case ContentsEventType::ClearHardStage: {
        const auto& res = static_cast<const QXContentsEventData_Res_ClearHardStage&>(response);
        if (account != nullptr) {
            account->SetBestClearHardFieldLevel(res.BestClearHardLevel);
            account->SetStarCount(res.StarCount);
        }
        break;
    }
    case ContentsEventType::EnterDailyStage: {
        const auto& res = static_cast<const QXContentsEventData_Res_EnterDailyStage&>(response);
        // DailyRandom has an event name of its own; any other field type is logged as the plain
        // daily stage.
        LogEnterStage(res.FieldType == QXFieldType::DailyRandom ? EnterStage_DailyRandom : EnterStage_Daily,
                      res.FieldLevel);
        break;
    }
    case ContentsEventType::ClearDailyStage: {
        const auto& res = static_cast<const QXContentsEventData_Res_ClearDailyStage&>(response);
        if (account != nullptr) {
            account->SetStarCount(res.StarCount);
            account->SetDailyState(res.EnterDailyFieldLevel, res.DailyFieldClearCount,
                                   res.EndDailyFieldTimeSec);
        }
        break;
    }
    case ContentsEventType::UseHint: {
        const auto& res = static_cast<const QXContentsEventData_Res_UseHint&>(response);
        if (account != nullptr) {
            account->SetHintCount(res.HintCount);
        }
        // One answer stands for one used hint, so the amount is the constant 1; HintCount is the
        // total sent with the answer.
        QXAnalyticsLogic::LogHintUsed(1, res.HintCount, FieldTypeName(res.FieldType), res.FieldLevel);
        break;
    }
    case ContentsEventType::RestoreCashItem:
        // The flag works one way: true hides the banner, while false leaves it as it is and does
        // not bring it back.
        if (static_cast<const QXContentsEventData_Res_RestoreCashItem&>(response).IsVipUser) {
            QXAdsLogic::HideBanner();
        }
        break;
    case ContentsEventType::BuyCashItem: {
        const auto& res = static_cast<const QXContentsEventData_Res_BuyCashItem&>(response);
        if (res.IsVipUser) {
            QXAdsLogic::HideBanner();
        }
        if (account != nullptr) {
            account->SetHintCount(res.HintCount);
        }
        // A purchase belongs to no stage, so 0 goes where the daily reward passes its field level,
        // and "purchase" takes the place of the reward's label.
        QXAnalyticsLogic::LogHintEarned(res.RewardHintCount, res.HintCount, "purchase", 0);
        break;
    }
    case ContentsEventType::CheatKey: {
        const auto& res = static_cast<const QXContentsEventData_Res_CheatKey&>(response);
        // HintCount is used for the AddHint cheat alone; other cheat types leave the account
        // untouched here, though their listeners and callback still run.
        if (account != nullptr && res.CheatKeyType == ContentsCheatKeyType::AddHint) {
            account->SetHintCount(res.HintCount);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

// The map is built on the first call, so a listener can be registered even while other static
// objects are being constructed. It has no lock of its own.
std::map<ContentsEventType, std::vector<QXContentsEventReceiver::OnListener>>&
QXContentsEventReceiver::Listeners() {
    static std::map<ContentsEventType, std::vector<OnListener>> listeners;
    return listeners;
}

// A null response ends the call with no callback, so a caller cannot count on being called in that
// case. The callback may be empty, hence the test before it is used.
void QXContentsEventReceiver::Dispatch(const QXContentsEventData* response,
                                       const QXContentsEventCallback& callback) {
    if (response == nullptr) {
        return;
    }
    if (response->IsSuccess) {
        Apply(*response);
        NotifyListeners(*response);
    }
    if (callback) {
        callback(*response);
    }
}

void QXContentsEventReceiver::AddListener(ContentsEventType type, OnListener listener) {
    if (listener == nullptr) {
        return;
    }
    std::vector<OnListener>& entry = Listeners()[type];
    // Adding the same function twice for one event type keeps a single entry, so it runs once per
    // answer. The same function may still be registered for several types.
    if (std::find(entry.begin(), entry.end(), listener) == entry.end()) {
        entry.push_back(listener);
    }
}

void QXContentsEventReceiver::RemoveListener(ContentsEventType type, OnListener listener) {
    // Uses find rather than the index operator, so removing from a type that was never registered
    // adds no empty entry to the map.
    const auto found = Listeners().find(type);
    if (found != Listeners().end()) {
        std::erase(found->second, listener);
    }
}

void QXContentsEventReceiver::NotifyListeners(const QXContentsEventData& response) {
    const auto found = Listeners().find(response.EventType());
    if (found == Listeners().end()) {
        return;
    }
    // A listener may add or remove listeners while it runs.
    const std::vector<OnListener> listeners = found->second;
    // Listeners run in the order they were added. The loop walks the copy, so one removed during
    // this round is still called in it, and one added waits for the next answer of this type.
    for (const OnListener listener : listeners) {
        listener(response);
    }
}
