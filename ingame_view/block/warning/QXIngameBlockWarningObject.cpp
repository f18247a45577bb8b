/*
 * Switches the edge and centre warnings of a tile on and off and pulses them as they appear. The
 * setters lead to Show, which compares the wanted state with the target object's own active flag.
 * That flag is the only record of what is shown, and the two queries read it back, so callers may
 * repeat a call with the same state freely.
 */
#include "ingame_view/block/warning/QXIngameBlockWarningObject.h"

#include "app/resources/QXPrefabUtil.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "ingame_view/block/QXUITweenRestart.h"
#include "toolkit/core/Widget.h"
#include "toolkit/tween/Tweener.h"

QXIngameBlockWarningObject* QXIngameBlockWarningObject::Create() {
    return QXPrefabUtil::Instantiate<QXIngameBlockWarningObject>(TemplatePath);
}

void QXIngameBlockWarningObject::Describe(eng::Fields& fields) {
    fields("m_twCenterWarning", m_twCenterWarning);
    fields("m_WarningSpriteContainer", m_WarningSpriteContainer);
    fields("m_WarningTweenContainer", m_WarningTweenContainer);
}

void QXIngameBlockWarningObject::SetParent(eng::Object* parent) {
    if (parent != nullptr) {
        Module::Utils::QXTransform::AttachChild(&parent->GetTransform(), &GetTransform());
    }
}

// The state is read before it is changed, because only a step from off to on may pulse. The calls
// on, on, off, on start the tween twice: at the first and at the last.
void QXIngameBlockWarningObject::Show(eng::Object& target, tk::Tweener* tween, bool on) {
    const bool wasShown = target.ActiveSelf();
    if (wasShown != on) {
        target.SetActive(on);
    }
    if (on && !wasShown && tween != nullptr) {
        QXUITweenRestart(*tween);
    }
}

void QXIngameBlockWarningObject::SetActiveWarningWidget(int side, bool on) {
    if (side < 0 || static_cast<std::size_t>(side) >= m_WarningSpriteContainer.size()) {
        return;
    }
    tk::Widget* widget = m_WarningSpriteContainer[static_cast<std::size_t>(side)].Get();
    if (widget == nullptr) {
        return;
    }
    // The tween list may be shorter than the widget list: with 4 widgets and 3 tweens, side 3
    // still comes on but has no pulse.
    tk::Tweener* tween = static_cast<std::size_t>(side) < m_WarningTweenContainer.size()
                             ? m_WarningTweenContainer[static_cast<std::size_t>(side)].Get()
                             : nullptr;
    Show(widget->GetObject(), tween, on);
}

void QXIngameBlockWarningObject::SetActiveCenterWarningWidget(bool on) {
    // The tweener's own object is the one switched, so without a tweener there is no centre
    // warning to show.
    if (tk::Tweener* tween = m_twCenterWarning.Get()) {
        Show(tween->GetObject(), tween, on);
    }
}

void QXIngameBlockWarningObject::DeactiveWarningAll() {
    for (std::size_t side = 0; side < m_WarningSpriteContainer.size(); ++side) {
        SetActiveWarningWidget(static_cast<int>(side), false);
    }
    SetActiveCenterWarningWidget(false);
}

bool QXIngameBlockWarningObject::IsWarningShown(int side) const {
    if (side < 0 || static_cast<std::size_t>(side) >= m_WarningSpriteContainer.size()) {
        return false;
    }
    const tk::Widget* widget = m_WarningSpriteContainer[static_cast<std::size_t>(side)].Get();
    return widget != nullptr && widget->GetObject().ActiveSelf();
}

bool QXIngameBlockWarningObject::IsCenterWarningShown() const {
    const tk::Tweener* tween = m_twCenterWarning.Get();
    return tween != nullptr && tween->GetObject().ActiveSelf();
}
