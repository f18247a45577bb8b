/*
 * Connects callers who want an ad shown with the ad objects, which sit in one slot per kind. A
 * show request parks its callback as the pending show and starts the object; the result comes back
 * later through the lambda given at initialization to Dispatch, which passes it to Answer when the
 * kinds match. Awake has to fill the slots first, since an empty slot makes a show fail at once.
 * The reward check runs beside this as a task that polls the connection and the rewarded slot.
 */
#include "platform/ads/QXAdsManager.h"

#include "app/input/QXInputLocker.h"
#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "platform/ads/QXAdsFactory.h"
#include "platform/device/QXOnlineCheck.h"
#include "screens/popup/QXPopupUtils.h"

#include <memory>
#include <utility>

namespace {

constexpr const char* kRewardLock = "AdsRewardLock";

size_t Slot(QXAdsObject::AdsType type) {
    return static_cast<size_t>(type);
}

// MaxCount is rejected because it equals the array's size: used as an index it would reach one
// past the last slot.
bool IsKind(QXAdsObject::AdsType type) {
    return type >= QXAdsObject::AdsType::Banner && type < QXAdsObject::AdsType::MaxCount;
}

} // namespace

void QXAdsManager::Awake() {
    QXAdsFactory::StartClient();
    for (const AdsType type : {AdsType::Banner, AdsType::AdMobInterstitial, AdsType::AdMobReward}) {
        // When the factory makes no object the slot stays empty, and that kind then counts as not
        // loaded.
        if (QXAdsObject* ads = QXAdsFactory::Create(type, &GetObject())) {
            ads->Initialize(type, [this, type](ResultType result) { Dispatch(type, result); });
            m_Ads[Slot(type)] = eng::Ref<QXAdsObject>(ads);
        }
    }
}

void QXAdsManager::Release() {
    for (eng::Ref<QXAdsObject>& ads : m_Ads) {
        if (ads) {
            ads->Release();
        }
        ads.Reset();
    }
}

void QXAdsManager::SetAds(AdsType type, QXAdsObject* ads) {
    if (!IsKind(type)) {
        return;
    }
    // Setting the object that already holds the slot skips the teardown, which would otherwise
    // destroy it just before it is stored again.
    if (QXAdsObject* old = m_Ads[Slot(type)].Get(); old != nullptr && old != ads) {
        old->Release();
        eng::DestroyNow(&old->GetObject());
    }
    m_Ads[Slot(type)] = eng::Ref<QXAdsObject>(ads);
    if (ads != nullptr) {
        ads->Initialize(type, [this, type](ResultType result) { Dispatch(type, result); });
    }
}

QXAdsObject* QXAdsManager::GetAds(AdsType type) const {
    return IsKind(type) ? m_Ads[Slot(type)].Get() : nullptr;
}

bool QXAdsManager::IsLoaded(AdsType type) const {
    QXAdsObject* ads = GetAds(type);
    return ads != nullptr && ads->IsLoaded();
}

void QXAdsManager::Load(AdsType type) {
    if (QXAdsObject* ads = GetAds(type)) {
        ads->Load();
    }
}

void QXAdsManager::ClearAndDestroyAd(AdsType type) {
    if (QXAdsObject* ads = GetAds(type)) {
        ads->Clear();
        ads->Destroy();
    }
}

void QXAdsManager::Answer(ResultType result) {
    if (!m_Pending) {
        return;
    }
    // The callback is moved out and the pending show cleared before the call, because the callback
    // may itself begin a show; clearing afterwards would wipe out that new one.
    const ResultCallback callback = std::move(m_Pending->m_Callback);
    m_Pending.reset();
    if (callback) {
        callback(result);
    }
}

void QXAdsManager::ShowAds(AdsType type, ResultCallback callback) {
    Answer(ResultType::Failed);
    m_Pending = Pending{type, std::move(callback)};
    QXAdsObject* ads = GetAds(type);
    if (ads == nullptr) {
        Answer(ResultType::Failed);
        return;
    }
    ads->ShowAd();
}

void QXAdsManager::HideAds(AdsType type) {
    if (QXAdsObject* ads = GetAds(type)) {
        ads->HideAd();
    }
    if (m_Pending && m_Pending->m_Type == type) {
        Answer(ResultType::Failed);
    }
}

// Results that no show waits for, such as a banner's load with nothing pending, end here without
// effect.
void QXAdsManager::Dispatch(AdsType type, ResultType result) {
    if (m_Pending && m_Pending->m_Type == type) {
        Answer(result);
    }
}

void QXAdsManager::LoopCheckRewardAds(std::function<void(bool)> callback) {
    StartTask(RewardAvailability(std::move(callback)));
}

eng::Task QXAdsManager::RewardAvailability(std::function<void(bool)> callback) {
    while (!(QXOnlineCheck::IsOnline() && IsLoaded(AdsType::AdMobReward))) {
        // The question may answer after this task has gone with its object.
        const auto answer = std::make_shared<std::optional<bool>>();
        QXPopupUtils::OpenYesNoResultPopup([answer](bool yes) { *answer = yes; });
        while (!answer->has_value()) {
            co_await eng::NextFrame();
        }
        // The first star reaches the shared optional and the second its bool; the loop above has
        // made sure that it holds a value.
        if (!**answer) {
            if (callback) {
                callback(false);
            }
            co_return;
        }
        QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance();
        if (locker != nullptr) {
            locker->NetLock(kRewardLock);
        }
        co_await eng::Seconds(1.0);
        co_await eng::NextFrame();
        // The locker is looked up again because the pointer taken before the waits may be stale a
        // second later.
        if (locker = Module::SGT<QXInputLocker>::Instance(); locker != nullptr) {
            locker->NetUnLock(kRewardLock);
        }
    }
    if (callback) {
        callback(true);
    }
}
