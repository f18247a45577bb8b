#pragma once

#include "app/single/SGT.h"
#include "engine/core/Object.h"
#include "platform/ads/QXAdsManager.h"
#include "platform/ads/QXAdsObject.h"
#include "platform/ads/local/QXLocalAdsClient.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An ad kind that notes every call the manager and the rules make on it, in
// a log it may share with other kinds ("Banner RequestLoad"), and answers a
// show the way the test sets.
class RecordingAds : public QXAdsObject {
public:
    explicit RecordingAds(std::vector<std::string>* log) : m_Log(log) {}

    // A new object under the manager's, in the kind's place.
    static RecordingAds* Install(QXAdsManager& manager, AdsType type, std::vector<std::string>* log) {
        eng::Object* object =
            eng::Object::Create("Recording " + std::string(ToName(type)), &manager.GetObject());
        auto* ads = object->AddComponent<RecordingAds>(log);
        manager.SetAds(type, ads);
        return ads;
    }

    int Count(std::string_view call) const {
        const std::string entry = std::string(ToName(GetAdsType())) + " " + std::string(call);
        return static_cast<int>(std::count(m_Log->begin(), m_Log->end(), entry));
    }

    // Loaded or not; a load makes it loaded when m_LoadSucceeds.
    bool m_Ready = true;
    bool m_LoadSucceeds = true;
    // What a show posts; none: the show never reports its end.
    std::optional<ResultType> m_ShowAnswer = ResultType::Finished;

protected:
    void OnInitialize() override { Note("OnInitialize"); }
    void OnRelease() override { Note("OnRelease"); }
    void RequestLoad() override {
        Note("RequestLoad");
        m_Ready = m_Ready || m_LoadSucceeds;
    }
    void OnClear() override { Note("OnClear"); }
    void OnDestroyAd() override {
        Note("OnDestroyAd");
        m_Ready = false;
    }
    void ShowNow() override {
        Note("ShowNow");
        if (GetAdsType() != AdsType::Banner) {
            StartWatchdog();
        }
        if (m_ShowAnswer) {
            PostResult(*m_ShowAnswer);
        }
    }
    bool IsReady() override { return m_Ready; }
    void OnHide() override { Note("OnHide"); }

private:
    void Note(std::string_view call) {
        m_Log->push_back(std::string(ToName(GetAdsType())) + " " + std::string(call));
    }

    std::vector<std::string>* m_Log;
};

// The ad service with a recording kind of each type, for as long as it lives;
// it takes the ad client it started with it.
class RecordedAdsService {
public:
    RecordedAdsService() {
        QXAdsManager* manager = Module::SGT<QXAdsManager>::Create("AdsManager", true);
        m_Banner = RecordingAds::Install(*manager, QXAdsObject::AdsType::Banner, &m_Log);
        m_Interstitial = RecordingAds::Install(*manager, QXAdsObject::AdsType::AdMobInterstitial, &m_Log);
        m_Reward = RecordingAds::Install(*manager, QXAdsObject::AdsType::AdMobReward, &m_Log);
        m_Log.clear();
    }
    ~RecordedAdsService() {
        if (QXAdsManager* manager = Module::SGT<QXAdsManager>::Instance()) {
            manager->Release();
        }
        Module::SGT<QXAdsManager>::Destroy();
        Module::SGT<QXLocalAdsClient>::Destroy();
    }
    RecordedAdsService(const RecordedAdsService&) = delete;
    RecordedAdsService& operator=(const RecordedAdsService&) = delete;

    QXAdsManager& Manager() const { return *Module::SGT<QXAdsManager>::Instance(); }

    std::vector<std::string> m_Log;
    RecordingAds* m_Banner = nullptr;
    RecordingAds* m_Interstitial = nullptr;
    RecordingAds* m_Reward = nullptr;
};
