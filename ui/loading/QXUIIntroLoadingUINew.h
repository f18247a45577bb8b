#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tk {
class ProgressBar;
class TweenAlpha;
} // namespace tk

// The intro's own loading bar, with a fade that plays once.
class QXUIIntroLoadingUINew : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Intro/IntroLoadingNew";

    // Once; kept across scene loads. None, with a log line, when the template is missing.
    static QXUIIntroLoadingUINew* Create();
    static QXUIIntroLoadingUINew* Get() { return ms_Instance.Get(); }
    static void Destroy();

    void Describe(eng::Fields& fields) override;
    void Awake() override;

    void PlayFadeAnimation();
    void OnLoadProgress(int total, int done);
    void SetActive(bool active);

private:
    static inline eng::Ref<QXUIIntroLoadingUINew> ms_Instance;

    eng::Ref<tk::ProgressBar> m_LoadProgressBar;
    eng::Ref<tk::TweenAlpha> m_FadeAnimation;
    bool m_FadePlayed = false;
};
