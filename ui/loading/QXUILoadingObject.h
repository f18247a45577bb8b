/*
 * Declares the component for one loading visual, whose public calls come in show and hide pairs
 * that share the private helpers Play, Length and SetProgressActive.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class AnimationPlayer;
}
namespace tk {
class Label;
class ProgressBar;
} // namespace tk

// The visuals of one kind of loading: its show and hide clips, a progress bar
// and the version line.
class QXUILoadingObject : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    // The bar and version text are set on waking; InitUI is public, so the same reset can be run
    // again later.
    void Awake() override { InitUI(); }

    void SetActive(bool active);
    void InitUI();
    bool PlayShowAnimation();
    bool PlayHideAnimation();
    float GetShowAnimationDuration() const;
    float GetHideAnimationDuration() const;
    void ShowLoadingProgress();
    void HideLoadingProgress();
    void SetLoadingProgress(float value);
    void SetActiveIntroBGGroup(bool active);

private:
    // False when no animation player is bound, in which case nothing was started.
    bool Play(const std::string& name);
    float Length(const std::string& name) const;
    void SetProgressActive(bool active);

    std::string m_HideAnimationName;
    std::string m_ShowAnimationName;
    eng::Ref<eng::AnimationPlayer> m_Animation;
    eng::Ref<tk::ProgressBar> m_LoadProgressBar;
    eng::Ref<eng::Object> m_IntroBGGroup;
    eng::Ref<tk::Label> m_VersionLabel;
};
