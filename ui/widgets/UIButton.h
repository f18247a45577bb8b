#pragma once

#include "engine/core/Ref.h"
#include "toolkit/widgets/Button.h"
#include "ui/widgets/UIButtonTint.h"

#include <string>

namespace eng {
class StatePlayer;
}

// The game's button: the game's state colours, and an optional animator that
// bounces on a press and rests in its idle pose whenever the button comes back.
// Sliding a finger off and back over the button leaves its state alone.
class UIButton : public UIButtonTint<tk::Button> {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnPress(bool down) override;
    void OnDragOver(eng::Object* dragged) override;
    void OnDragOut(eng::Object* dragged) override;

    std::string m_AnimTriggerName = "Pressed";
    eng::Ref<eng::StatePlayer> m_Animator;
    // The animated object; taken from the animator when left empty.
    eng::Ref<eng::Object> m_AnimatorTransform;
};
