#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "platform/ads/QXAdsObject.h"

#include <array>
#include <functional>
#include <optional>

// Owns one ad object per kind and the one show that waits for its result.
// Every ad object reports to the manager's dispatcher, which hands a result
// only to a show of the kind that reported it: a banner that loads while an
// interstitial shows does not end the interstitial's show.
class QXAdsManager : public eng::Component {
public:
    using ResultType = QXAdsObject::ResultType;
    using AdsType = QXAdsObject::AdsType;
    using ResultCallback = std::function<void(ResultType)>;

    // Starts the ad network client and makes the objects of the three kinds.
    void Awake() override;

    void Initialize() {}
    // Releases every ad object and forgets them all.
    void Release();

    QXAdsObject* GetAds(AdsType type) const;
    bool IsLoaded(AdsType type) const;
    void Load(AdsType type);
    void ClearAndDestroyAd(AdsType type);
    // Each show is answered once: a show still waiting when another begins is
    // answered Failed, and so is one whose kind is hidden.
    void ShowAds(AdsType type, ResultCallback callback);
    // Hides the kind; a show of another kind keeps waiting for its result.
    void HideAds(AdsType type);
    // Answers true once the device is online and a rewarded ad is loaded; while
    // not, asks the player whether to wait: no answers false, yes checks again a
    // second later.
    void LoopCheckRewardAds(std::function<void(bool)> callback);

    // Puts an object (on a child of the manager's object) in a kind's place, as
    // creation does with the factory's; the one it replaces is released and
    // destroyed.
    void SetAds(AdsType type, QXAdsObject* ads);

private:
    struct Pending {
        AdsType m_Type = AdsType::MaxCount;
        ResultCallback m_Callback;
    };

    void Dispatch(AdsType type, ResultType result);
    // Takes the waiting show out and answers it.
    void Answer(ResultType result);
    eng::Task RewardAvailability(std::function<void(bool)> callback);

    std::array<eng::Ref<QXAdsObject>, static_cast<size_t>(AdsType::MaxCount)> m_Ads;
    std::optional<Pending> m_Pending;
};
