#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/input/EventHandler.h"

#include <glm/glm.hpp>

namespace tk {

enum class ButtonState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3, MaxCount = 4 };

// Tweens the colour of a target widget to the colour of the button's state
// over `duration`. Every step is virtual, so a derived button can tint more
// objects, use other colours or leave a state alone.
class ButtonColor : public eng::Component, public EventHandler {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    void OnPress(bool down) override;
    void OnHover(bool over) override;
    void OnDragOver(eng::Object* dragged) override;
    void OnDragOut(eng::Object* dragged) override;

    ButtonState State() const { return m_State; }
    // `instant` jumps to the state's colour without a tween.
    virtual void SetState(ButtonState state, bool instant);
    eng::Object* TweenTarget();
    // The target's colour when the button first looked at it.
    const glm::vec4& DefaultColor();
    void SetDefaultColor(const glm::vec4& color);

    glm::vec4 m_Hover{1.0f};
    glm::vec4 m_Pressed{1.0f};
    glm::vec4 m_DisabledColor{0.68f, 0.68f, 0.68f, 1.0f};
    float m_Duration = 0.2f;

protected:
    virtual glm::vec4 StateColor(ButtonState state);
    // Tints whatever the state concerns; by default the tween target.
    virtual void ApplyState(ButtonState state, bool instant);
    // Starts a colour tween on one object, or lands on the colour at once.
    void Tint(eng::Object& object, const glm::vec4& color, bool instant) const;
    void Init();
    bool IsInitialized() const { return m_Initialized; }
    // Whether the touch being routed still lies over this button.
    bool TouchIsOver() const;

private:
    eng::Ref<eng::Object> m_TweenTarget;
    glm::vec4 m_DefaultColor{1.0f};
    ButtonState m_State = ButtonState::Normal;
    bool m_Initialized = false;
};

} // namespace tk
