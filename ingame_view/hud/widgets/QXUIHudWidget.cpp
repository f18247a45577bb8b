/*
 * Gives HUD widgets their common parenting, visibility and tween restart.
 */
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "toolkit/tween/Tweener.h"

void QXUIHudWidget::SetParent(eng::Transform* parent) {
    Module::Utils::QXTransform::AttachChild(parent, &GetTransform());
}

void QXUIHudWidget::SetActive(bool active) {
    GetObject().SetActive(active);
}

bool QXUIHudWidget::GetActive() const {
    return GetObject().ActiveSelf();
}

void QXUIHudWidget::RestartTween(tk::Tweener* tweener) {
    if (tweener != nullptr) {
        // Forward is set before the reset, so a tweener last played backward is not reset while
        // still in that direction.
        tweener->PlayForward();
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}
