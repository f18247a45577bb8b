#pragma once

#include "engine/core/Ref.h"
#include "platform/ads/QXAdsObject.h"

namespace tk {
class Sprite;
}

// The editor's banner: the template "UI Root Editor AdsBanner", a sprite 87
// content units high across the bottom of the screen. The template carries
// this component too, to name its sprite.
class QXAds_EditorBanner : public QXAdsObject {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UI Root Editor AdsBanner";
    static constexpr int BannerContentHeight = 87;

    void Describe(eng::Fields& fields) override;

    eng::Ref<tk::Sprite> m_WidthSprite;

protected:
    void OnInitialize() override {}
    void OnRelease() override { m_Instance.Reset(); }
    void RequestLoad() override;
    void OnClear() override {}
    void OnDestroyAd() override {}
    void ShowNow() override;
    bool IsReady() override { return m_Loaded; }
    void OnHide() override;
    void OnUpdate() override { Layout(); }

private:
    void Layout();

    eng::Ref<eng::Object> m_Instance;
    bool m_Loaded = false;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
};
