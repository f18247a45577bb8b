/*
 * Turns press, hover and drag events into a button state and tints a target object with that
 * state's colour. Events go through SetState, which drops repeats, then ApplyState, which picks
 * the colour, then Tint, which starts or skips the tween. Init runs lazily ahead of these steps,
 * because events can arrive before Start.
 */
#include "toolkit/widgets/ButtonColor.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/tween/TweenColor.h"

namespace tk {

void ButtonColor::Describe(eng::Fields& fields) {
    fields("tweenTarget", m_TweenTarget);
    fields("hover", m_Hover);
    fields("pressed", m_Pressed);
    fields("disabledColor", m_DisabledColor);
    fields("duration", m_Duration);
}

void ButtonColor::Start() {
    Init();
}

void ButtonColor::Init() {
    if (m_Initialized) {
        return;
    }
    m_Initialized = true;
    if (!m_TweenTarget) {
        m_TweenTarget = eng::Ref<eng::Object>(&GetObject());
    }
    // The normal colour has to be read before the first tint; read later, it would be a hover or
    // pressed colour, and the button could not return to its own.
    if (const Widget* w = m_TweenTarget->GetComponent<Widget>(); w != nullptr) {
        m_DefaultColor = w->Color();
    }
}

eng::Object* ButtonColor::TweenTarget() {
    Init();
    return m_TweenTarget.Get();
}

const glm::vec4& ButtonColor::DefaultColor() {
    Init();
    return m_DefaultColor;
}

void ButtonColor::SetDefaultColor(const glm::vec4& color) {
    Init();
    m_DefaultColor = color;
}

void ButtonColor::OnDisable() {
    // A button that was never initialized has tinted nothing, so there is nothing to undo.
    if (m_Initialized && m_State != ButtonState::Normal) {
        SetState(ButtonState::Normal, true);
    }
}

bool ButtonColor::TouchIsOver() const {
    const TouchState* touch = EventSystem::CurrentTouch();
    return touch != nullptr && touch->m_Current.Get() == &GetObject();
}

void ButtonColor::OnPress(bool down) {
    Init();
    if (down) {
        SetState(ButtonState::Pressed, false);
    } else {
        // A release over the button leaves it hovered; a release elsewhere returns it to Normal.
        SetState(TouchIsOver() ? ButtonState::Hover : ButtonState::Normal, false);
    }
}

void ButtonColor::OnHover(bool over) {
    Init();
    SetState(over ? ButtonState::Hover : ButtonState::Normal, false);
}

void ButtonColor::OnDragOver(eng::Object*) {
    const TouchState* touch = EventSystem::CurrentTouch();
    // Only the touch that was pressed on this button may show it as pressed again; one dragged in
    // from another object changes nothing.
    if (touch != nullptr && touch->m_Pressed.Get() == &GetObject()) {
        SetState(ButtonState::Pressed, false);
    }
}

void ButtonColor::OnDragOut(eng::Object*) {
    const TouchState* touch = EventSystem::CurrentTouch();
    if (touch != nullptr && touch->m_Pressed.Get() == &GetObject()) {
        SetState(ButtonState::Normal, false);
    }
}

void ButtonColor::SetState(ButtonState state, bool instant) {
    Init();
    // An instant call passes even for the current state, so it can cut short a tween still running
    // towards that state's colour.
    if (m_State == state && !instant) {
        return;
    }
    m_State = state;
    ApplyState(state, instant);
}

glm::vec4 ButtonColor::StateColor(ButtonState state) {
    switch (state) {
    case ButtonState::Hover:
        return m_Hover;
    case ButtonState::Pressed:
        return m_Pressed;
    case ButtonState::Disabled:
        return m_DisabledColor;
    default:
        return m_DefaultColor;
    }
}

void ButtonColor::ApplyState(ButtonState state, bool instant) {
    if (eng::Object* target = TweenTarget(); target != nullptr) {
        Tint(*target, StateColor(state), instant);
    }
}

void ButtonColor::Tint(eng::Object& object, const glm::vec4& color, bool instant) const {
    TweenColor* tween = TweenColor::Begin(object, m_Duration, color);
    // Begin has restarted the tween, so landing at once means writing the end colour and turning
    // it off. With a duration of 0 or less the tween may already be off.
    if (instant && tween->Enabled()) {
        tween->SetValue(color);
        tween->SetEnabled(false);
    }
}

} // namespace tk
