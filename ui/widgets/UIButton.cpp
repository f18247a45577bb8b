/*
 * Adds an optional animator to the tinted button. A press fires its trigger, enabling puts it back
 * into the idle state, and disabling resets the scale of the animated object, which OnEnable takes
 * from the animator if the template named none.
 */
#include "ui/widgets/UIButton.h"

#include "app/single/utils/QXTransform.h"
#include "engine/anim/StatePlayer.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"

namespace {

constexpr const char* kIdleState = "Idle";

} // namespace

void UIButton::Describe(eng::Fields& fields) {
    UIButtonTint<tk::Button>::Describe(fields);
    fields("m_AnimTriggerName", m_AnimTriggerName);
    fields("m_Animator", m_Animator);
    fields("m_AnimatorTransform", m_AnimatorTransform);
}

void UIButton::OnPress(bool down) {
    UIButtonTint<tk::Button>::OnPress(down);
    // Only the press down fires the trigger, and a disabled button does not bounce; the release is
    // left to the base class.
    if (down && IsEnabled() && m_Animator) {
        m_Animator->SetTrigger(m_AnimTriggerName);
    }
}

// Empty on purpose: without the base call, a drag over the button changes no state.
void UIButton::OnDragOver(eng::Object* /*dragged*/) {}

void UIButton::OnDragOut(eng::Object* /*dragged*/) {}

void UIButton::OnEnable() {
    UIButtonTint<tk::Button>::OnEnable();
    eng::StatePlayer* animator = m_Animator.Get();
    if (animator == nullptr) {
        return;
    }
    if (!m_AnimatorTransform) {
        m_AnimatorTransform = eng::Ref<eng::Object>(&animator->GetObject());
    }
    if (!m_AnimatorTransform->ActiveInHierarchy()) {
        return;
    }
    // An animator without an idle state is left in the state it has.
    if (animator->HasState(0, kIdleState)) {
        animator->Play(kIdleState, 0);
    }
    animator->Advance(0.0f);
}

void UIButton::OnDisable() {
    // A press bounce cut off half way must not leave the button shrunk or swollen.
    if (eng::Object* animated = m_AnimatorTransform.Get(); animated != nullptr) {
        Module::Utils::QXTransform::ResetLocalScale(&animated->GetTransform());
    }
    UIButtonTint<tk::Button>::OnDisable();
}
