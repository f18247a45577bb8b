#pragma once

#include "app/scene/load/IQXUILoading.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "ui/loading/QXUILoading.h"

// Lets the load process drive the game's loading screen. It sits on the
// screen's own object, so it goes when the screen goes.
class QXUILoadingAdapter : public eng::Component, public IQXUILoading {
public:
    explicit QXUILoadingAdapter(QXUILoading* screen) : m_Screen(screen) {}

    // The screen made from its template, or null when that cannot be made.
    static IQXUILoading* Create();

    eng::Object& LoadingScreenObject() override { return GetObject(); }
    bool Initialize() override { return m_Screen && m_Screen->Initialize(); }
    void SetLoadingTypeLogo() override;
    void SetActive(bool active) override;
    void ResetWidgetAlpha() override;
    void SetRuntimeLoadingActive(bool active) override;
    void SetPreLoadingActive(bool active) override;
    void ShowPreLoading() override;
    void HidePreLoading() override;
    void DestroyIntroLoadingObject() override;
    bool PlayShowAnimation() override { return m_Screen && m_Screen->PlayShowAnimation(); }
    bool PlayHideAnimation() override { return m_Screen && m_Screen->PlayHideAnimation(); }
    float GetShowAnimationDuration() override {
        return m_Screen ? m_Screen->GetShowAnimationDuration() : 0.0f;
    }
    float GetHideAnimationDuration() override {
        return m_Screen ? m_Screen->GetHideAnimationDuration() : 0.0f;
    }
    float GetPreLoadingShowDuration() override {
        return m_Screen ? m_Screen->GetPreLoadingShowDuration() : 0.0f;
    }
    float GetPreLoadingHideDuration() override {
        return m_Screen ? m_Screen->GetPreLoadingHideDuration() : 0.0f;
    }
    void SetActiveIntroBGGroup(bool active) override;

private:
    eng::Ref<QXUILoading> m_Screen;
};
