/*
 * Gates colour changes and click handlers on an enabled flag, and keeps the box collider and the
 * colour state in step with it.
 */
#include "toolkit/widgets/Button.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"

namespace tk {

void Button::Describe(eng::Fields& fields) {
    ButtonColor::Describe(fields);
    fields("isEnabled", m_IsEnabled);
    m_OnClick.Describe(fields, "onClick");
}

void Button::OnEnable() {
    ButtonColor::OnEnable();
    // ButtonColor::OnDisable puts the state back to Normal, so a button that is still disabled
    // must take its Disabled look again here, without a tween.
    if (!m_IsEnabled) {
        if (eng::BoxCollider* box = GetComponent<eng::BoxCollider>(); box != nullptr) {
            box->SetEnabled(false);
        }
        SetState(ButtonState::Disabled, true);
    }
}

void Button::SetIsEnabled(bool enabled) {
    m_IsEnabled = enabled;
    if (eng::BoxCollider* box = GetComponent<eng::BoxCollider>(); box != nullptr) {
        box->SetEnabled(enabled);
    }
    SetState(enabled ? ButtonState::Normal : ButtonState::Disabled, false);
}

void Button::OnPress(bool down) {
    if (m_IsEnabled) {
        ButtonColor::OnPress(down);
    }
}

void Button::OnHover(bool over) {
    if (m_IsEnabled) {
        ButtonColor::OnHover(over);
    }
}

void Button::OnClick() {
    if (!m_IsEnabled) {
        return;
    }
    // A handler may click another button; restoring the saved pointer keeps Current() right for
    // the outer button's remaining handlers.
    Button* saved = ms_Current;
    ms_Current = this;
    m_OnClick.Execute();
    ms_Current = saved;
}

} // namespace tk
