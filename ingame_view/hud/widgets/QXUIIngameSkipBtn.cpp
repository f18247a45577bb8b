/*
 * Runs the skip handler on a press and then disables the button. SetActive(true) enables it again,
 * but a used handler has to be set anew.
 */
#include "ingame_view/hud/widgets/QXUIIngameSkipBtn.h"

#include "engine/templates/Fields.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/Button.h"
#include "toolkit/widgets/Label.h"

void QXUIIngameSkipBtn::Describe(eng::Fields& fields) {
    fields("m_Button", m_Button);
    fields("m_LabelTweens", m_LabelTweens);
    fields("m_Label", m_Label);
    fields.Method("OnClickEnter", [this] { OnClickEnter(); });
}

void QXUIIngameSkipBtn::SetActive(bool active) {
    QXUIHudWidget::SetActive(active);
    if (active && m_Button) {
        m_Button->SetIsEnabled(true);
    }
}

void QXUIIngameSkipBtn::OnClickEnter() {
    if (!m_SkipAction) {
        return;
    }
    // Dropped before it runs: the action may hand in the next one.
    const Action skip = std::move(m_SkipAction);
    // A moved-from std::function may still hold something, so it is emptied explicitly for the
    // check above.
    m_SkipAction = nullptr;
    skip();
    if (m_Button) {
        m_Button->SetIsEnabled(false);
    }
}

void QXUIIngameSkipBtn::PlayDirect(bool play) {
    // False does not stop tweens already running.
    if (!play) {
        return;
    }
    for (const eng::Ref<tk::TweenAlpha>& tween : m_LabelTweens) {
        RestartTween(tween.Get());
    }
    if (m_Label) {
        // Hides the label until a tween writes its alpha.
        m_Label->SetAlpha(0.0f);
    }
}
