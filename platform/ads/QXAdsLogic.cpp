/*
 * Decides whether an ad may show and guards each show with an input lock. The stage and reward
 * calls make their own checks and then go through Show, which answers at once when offline or not
 * loaded. Otherwise it locks input, raises the ads background and gives the manager a callback
 * that undoes both. A finished ad is destroyed and loaded anew for the next show.
 */
#include "platform/ads/QXAdsLogic.h"

#include "app/input/QXInputLocker.h"
#include "app/single/SGT.h"
#include "meta/category/common/QXContentsCommonCategory.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "meta/save/QXLocalDB.h"
#include "meta/save/QXLocalDataLogic.h"
#include "platform/ads/QXAdsManager.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/device/QXOnlineCheck.h"
#include "screens/popup/QXPopupUtils.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace {

constexpr const char* kShowLock = "ShowAds";
// When the contents table is not there.
constexpr int kDefaultIntersStartLevel = 8;

QXAdsManager* Manager() {
    return Module::SGT<QXAdsManager>::Instance();
}

// Without a database the player counts as not VIP.
bool IsVip() {
    const QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    return db != nullptr && QXLocalDataLogic::IsVipUser(*db);
}

int IntersStartLevel() {
    const QXContentsCommonCategory* common = Module::SGT<QXContentsCommonCategory>::Instance();
    return common != nullptr ? common->AdsIntersStartNormalClearLevel : kDefaultIntersStartLevel;
}

void SetAdsBackground(bool shown) {
    if (QXInputLocker* locker = Module::SGT<QXInputLocker>::Instance()) {
        locker->SetActiveAdsBG(shown);
    }
}

std::string_view RewardName(QXRewardAdsType type) {
    return type == QXRewardAdsType::DailyReward ? "DailyReward" : "MaxCount";
}

void Reload(QXAdsObject::AdsType type) {
    if (QXAdsManager* manager = Manager()) {
        manager->ClearAndDestroyAd(type);
        manager->Load(type);
    }
}

} // namespace

void QXAdsLogic::LoadAll() {
    const bool vip = IsVip();
    if (!vip) {
        Load(AdsType::AdMobInterstitial);
    }
    // Loaded for VIP players as well; their status drops only the interstitial and the banner.
    Load(AdsType::AdMobReward);
    if (vip) {
        HideBanner();
    } else {
        Load(AdsType::Banner);
    }
}

void QXAdsLogic::Load(AdsType type) {
    if (QXAdsManager* manager = Manager()) {
        manager->Load(type);
    }
}

bool QXAdsLogic::IsLoaded(AdsType type) {
    const QXAdsManager* manager = Manager();
    return manager != nullptr && manager->IsLoaded(type);
}

void QXAdsLogic::ShowBanner() {
    if (IsVip()) {
        return;
    }
    if (QXAdsManager* manager = Manager();
        manager != nullptr && manager->GetAds(AdsType::Banner) != nullptr) {
        manager->GetAds(AdsType::Banner)->ShowAd();
    }
}

void QXAdsLogic::HideBanner() {
    if (QXAdsManager* manager = Manager()) {
        manager->HideAds(AdsType::Banner);
    }
}

void QXAdsLogic::Show(AdsType type, std::function<void(ResultType)> callback) {
    if (!QXOnlineCheck::IsOnline()) {
        if (callback) {
            callback(ResultType::Offline);
        }
        return;
    }
    QXAdsManager* manager = Manager();
    // A missing manager gives the same answer as an ad that is still loading.
    if (manager == nullptr || !manager->IsLoaded(type)) {
        if (callback) {
            callback(ResultType::Loading);
        }
        return;
    }
    // Numbers this show so that its callback can tell whether it is still the latest. If show 2
    // begins while show 1 is open, the answer to 1 finds ms_Shows at 2 and leaves the lock, and
    // the answer to 2 releases it.
    const int show = ++ms_Shows;
    // Taken before ShowAds, so an answer that arrives during that call already finds the lock and
    // background in place.
    QXInputLocker::DirectLockShared(kShowLock);
    SetAdsBackground(true);
    manager->ShowAds(type, [show, callback = std::move(callback)](ResultType result) {
        // A show answered because a newer one replaced it leaves the lock to the newer one.
        if (show == ms_Shows) {
            SetAdsBackground(false);
            QXInputLocker::DirectUnLockShared(kShowLock);
        }
        // Runs after the unlock, so a caller that starts another show from here takes a fresh
        // lock.
        if (callback) {
            callback(result);
        }
    });
}

void QXAdsLogic::ShowInterstitialAfterStage(QXIntersAdsType type, std::function<void()> done) {
    // Each path below ends in this call, and an empty done is accepted.
    const auto finish = [done = std::move(done)] {
        if (done) {
            done();
        }
    };
    QXLocalDB* db = Module::SGT<QXLocalDB>::Instance();
    // Players who leave here are not counted for the interval either. With the default start level
    // of 8, a best level of 7 stops here and 8 goes on.
    if (db == nullptr || QXLocalDataLogic::IsVipUser(*db) ||
        db->Account().m_BestClearNormalFieldLevel < IntersStartLevel()) {
        finish();
        return;
    }
    // Counted before the check below, so the store already includes this stage change when it is
    // asked.
    QXLocalDataLogic::CountInterstitialInterval(*db, type);
    if (!QXLocalDataLogic::CanShowInterstitial(*db, type)) {
        finish();
        return;
    }
    Show(AdsType::AdMobInterstitial, [type, finish](ResultType result) {
        // Any other result leaves the interval as counted, without a reset, and keeps the loaded
        // ad.
        if (result == ResultType::Finished) {
            QXPlayerPrefLogic::MarkIntersAdsShown();
            // Looked up again, because the answer may come after the database seen above is gone.
            if (QXLocalDB* store = Module::SGT<QXLocalDB>::Instance()) {
                QXLocalDataLogic::ResetInterstitialInterval(*store, type);
            }
            Reload(AdsType::AdMobInterstitial);
        }
        finish();
    });
}

void QXAdsLogic::ShowRewarded(QXRewardAdsType type, std::function<void(bool)> callback) {
    const auto answer = [callback = std::move(callback)](bool watched) {
        if (callback) {
            callback(watched);
        }
    };
    QXAdsManager* manager = Manager();
    if (manager == nullptr) {
        answer(false);
        return;
    }
    manager->LoopCheckRewardAds([type, answer](bool available) {
        // No toast is shown on this path; the caller only gets false.
        if (!available) {
            answer(false);
            return;
        }
        // Show tests the connection and the loaded state itself, so an ad reported available can
        // still end as Offline or Loading.
        Show(AdsType::AdMobReward, [type, answer](ResultType result) {
            switch (result) {
            case ResultType::Failed:
                QXPopupUtils::ShowAdsFailedToast();
                break;
            case ResultType::Loading:
                QXPopupUtils::ShowAdsLoadingToast();
                break;
            case ResultType::Offline:
                QXPopupUtils::ShowOfflineToast();
                break;
            // A canceled ad is replaced just like a finished one, but it is not logged and earns
            // no reward.
            case ResultType::UserCanceld:
                QXPopupUtils::ShowAdsCanceledToast();
                Reload(AdsType::AdMobReward);
                break;
            case ResultType::Finished:
                Reload(AdsType::AdMobReward);
                QXAnalytics::LogEvent(
                    "chk_ShowRewardAds",
                    {{"AdsType", std::string(RewardName(type))},
                     {"AdsSrcType", std::string(QXAdsObject::ToName(AdsType::AdMobReward))}});
                break;
            case ResultType::MaxCount:
                break;
            }
            // Reached for every result, after its toast or reload, so the caller is answered even
            // when no ad was shown.
            answer(result == ResultType::Finished);
        });
    });
}
