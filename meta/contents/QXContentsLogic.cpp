/*
 * Carries out app-wide steps: quitting, returning to the intro, switching scenes, deciding on the
 * rating prompt, clearing local data and counting time. The methods keep no state of their own
 * here; it lives in the singletons, the preferences and the input locker. GoToIntro starts
 * QueueNextScene as a task on the scene manager, and that task waits out a running load under an
 * input lock before it asks for the new scene. ResetLocalData puts the rating option back to
 * FirstShow, which CanShowAppEvaluate later weighs against the best cleared level.
 */
#include "meta/contents/QXContentsLogic.h"

#include "app/input/QXInputLocker.h"
#include "app/scene/IQXIntroAccountFlow.h"
#include "app/scene/args/QXSceneArgumentData_IntroNew.h"
#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "app/single/SGT.h"
#include "app/time/QXTime.h"
#include "engine/task/Waits.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/option/QXOptionSystem.h"
#include "meta/prefs/QXPlayerPref.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "meta/user/QXUserDataLogic.h"
#include "platform/push/QXLocalPushRegister.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "screens/popup/QXPopupUtils.h"
#include "ui/loading/QXUILoading.h"
#include "ui/loading/QXUITitle.h"
#include "ui/root/QXUIRoot.h"

#include <algorithm>
#include <utility>

namespace {

using SceneType = QXSceneDefines::QXSceneType;
using ShowType = QXOptionDefines::AppEvaluateShowType;

constexpr std::int64_t kMillisecondsPerDay = 86400000;
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr double kTicksPerHour = 3600.0 * 10000000.0;

// Holds a direct lock for as long as it lives, unless released first, so that a
// task stopped while it waits does not leave the game locked.
class DirectLockHold {
public:
    // The name is kept as a pointer, not copied, so the text must outlive the hold. If the lock
    // call returns false, m_Held stays false and nothing is unlocked later.
    explicit DirectLockHold(const char* name) : m_Name(name), m_Held(QXInputLocker::DirectLockShared(name)) {}
    ~DirectLockHold() { Release(); }
    // A copy would unlock the same name a second time.
    DirectLockHold(const DirectLockHold&) = delete;
    DirectLockHold& operator=(const DirectLockHold&) = delete;

    void Release() {
        if (std::exchange(m_Held, false)) {
            QXInputLocker::DirectUnLockShared(m_Name);
        }
    }

private:
    const char* m_Name;
    bool m_Held;
};

// A missing manager counts as not loading, so a wait on this ends instead of going on forever.
bool IsSceneLoading() {
    const QXSceneFrameworkManager* manager = Module::SGT<QXSceneFrameworkManager>::Instance();
    return manager != nullptr && manager->IsLoading();
}

} // namespace

void QXContentsLogic::PrepareQuit() {
    QXLocalPushRegister::RefreshSchedule();
    Module::QXPlayerPref::Save();
    QXSystemInfo::QuitApplication();
}

void QXContentsLogic::GoToIntro() {
    QXPopupUtils::CloseAllPopups();
    QXSceneFrameworkManager* manager = Module::SGT<QXSceneFrameworkManager>::Instance();
    if (manager == nullptr) {
        return;
    }
    if (manager->CurrentSceneType() != SceneType::Intro) {
        manager->StartTask(QueueNextScene(QXLoadingGroupType::Intro, SceneType::Intro,
                                          std::make_shared<QXSceneArgumentData_IntroNew>()));
        return;
    }
    // The cast gives null when there is no current framework or it has no account flow, and then
    // nothing is started.
    if (auto* intro = dynamic_cast<IQXIntroAccountFlow*>(manager->CurrentFramework())) {
        intro->StartAccountFlow();
    }
}

eng::Task QXContentsLogic::QueueNextScene(QXLoadingGroupType loadingType, SceneType sceneType,
                                          std::shared_ptr<QXSceneFramework::QXSceneArgumentData> argument) {
    DirectLockHold lock(QueueNextSceneLockName);
    // The state is checked again after each wait; with no load running, the switch goes ahead
    // without waiting.
    while (IsSceneLoading()) {
        co_await eng::EndOfFrame();
    }
    // Released before all shared locks are cleared, so the destructor finds nothing left to unlock
    // when the task ends.
    lock.Release();
    QXInputLocker::UnLockAllShared();
    ResetTitle();
    if (QXUILoading* loading = QXUILoading::Get()) {
        loading->SetLoadingType(loadingType);
    }
    if (QXSceneFrameworkManager* manager = Module::SGT<QXSceneFrameworkManager>::Instance()) {
        manager->NextScene(sceneType, std::move(argument), false, LoadingShowType::ShowAnimation);
    }
}

void QXContentsLogic::ResetTitle() {
    QXUITitle* title = QXUITitle::Get();
    if (title == nullptr) {
        return;
    }
    if (const QXUIRoot* root = QXUIRoot::Get()) {
        title->SetParent(root->TitleParent());
    }
    title->ResetAnimInfo();
    title->SetActive(false);
    title->SetActive(true);
}

bool QXContentsLogic::CanShowAppEvaluate() {
    // Without options an answer could not be kept, and the player would be asked again and again.
    const QXOptionSystem* options = Module::SGT<QXOptionSystem>::Instance();
    if (options == nullptr) {
        return false;
    }
    const QXAppEvaluateOptionData& option = options->GetAppEvaluateOption();
    switch (option.m_AppEvaluateShowType) {
    case ShowType::FirstShow:
        return IsAppEvaluateLevelReached();
    case ShowType::AfterShow: {
        const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance();
        if (common == nullptr || !IsAppEvaluateLevelReached()) {
            return false;
        }
        // Both times are in ticks, 10,000,000 to the second. A gap of 864,000,000,000 ticks
        // divided by 36,000,000,000 gives 24.0 hours, just enough for a delay of 24.
        const std::int64_t nowTicks = QXTime::GetUnixTimeSpan().count() + QXTime::GetUnixEpochTicks();
        const double hours =
            static_cast<double>(nowTicks - option.GetAfterShowCheckStartUtcTicks()) / kTicksPerHour;
        return hours >= static_cast<double>(common->AppEvaluateAfterShowDelayHour);
    }
    case ShowType::DontShow:
        return false;
    default:
        return true;
    }
}

bool QXContentsLogic::IsAppEvaluateLevelReached() {
    const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance();
    return common != nullptr &&
           QXUserDataLogic::GetBestClearNormalLevel() >= common->AppEvaluateFirstShowClearStageLevel;
}

void QXContentsLogic::ResetLocalData() {
    QXPlayerPrefLogic::ResetFlags();
    QXIngameLocalData::ResetAll();
    // The new player is asked for a rating as if the game were new; the other options stay the device's.
    if (QXOptionSystem* options = Module::SGT<QXOptionSystem>::Instance(); options != nullptr) {
        options->SetAppEvaluateOption(QXOptionDefines::AppEvaluateShowType::FirstShow, "0");
    }
}

// The remainder in C++ keeps the sign, hence the added 7. From Friday (5) to Monday (1) the
// difference is -4, plus 7 makes 3 days, or 259,200,000 milliseconds.
std::int64_t QXContentsLogic::GetMillisecondsUntilWeekday(int weekday) {
    const std::int64_t day = QXTime::GetLocalSeconds() / kSecondsPerDay;
    // The calendar's day 0, 0001-01-01, was a Monday.
    const std::int64_t today = (day + 1) % 7;
    // Taken modulo a week, so that no weekday number gives a time in the past.
    std::int64_t days = ((weekday - today) % 7 + 7) % 7;
    if (days == 0) {
        days = 7;
    }
    return days * kMillisecondsPerDay;
}

std::int64_t QXContentsLogic::CountElapsedIntervals(std::int64_t startUnixSeconds, std::int64_t maximum,
                                                    std::int64_t intervalSeconds) {
    const std::int64_t now = QXTime::GetUnixSeconds();
    // Keeps out a division by zero and a negative maximum, which would otherwise come back as the
    // count.
    if (intervalSeconds <= 0 || maximum < 0 || now <= startUnixSeconds) {
        return 0;
    }
    // The division drops an unfinished interval: 3700 seconds at 1800 each count as 2, or as 1
    // when the maximum is 1.
    return std::min((now - startUnixSeconds) / intervalSeconds, maximum);
}
