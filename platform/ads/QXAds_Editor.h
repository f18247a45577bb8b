#pragma once

#include "engine/core/Ref.h"
#include "platform/ads/QXAdsObject.h"

// The editor's full-screen ad: the template "UI Root Editor Ads" for half a
// second under an input lock, then Finished.
class QXAds_Editor : public QXAdsObject {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UI Root Editor Ads";
    static constexpr float ShowSeconds = 0.5f;

protected:
    void OnInitialize() override {}
    void OnRelease() override { m_Instance.Reset(); }
    void RequestLoad() override { m_Loaded = true; }
    void OnClear() override {}
    void OnDestroyAd() override {}
    void ShowNow() override;
    bool IsReady() override { return m_Loaded; }

private:
    eng::Task Show();

    eng::Ref<eng::Object> m_Instance;
    bool m_Loaded = false;
};
