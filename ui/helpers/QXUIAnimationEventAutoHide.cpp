/*
 * Runs the inherited end callback first, then deactivates the object.
 */
#include "ui/helpers/QXUIAnimationEventAutoHide.h"

#include "engine/core/Object.h"

void QXUIAnimationEventAutoHide::OnEndAnimationEvent() {
    QXUIAnimationEvent::OnEndAnimationEvent();
    GetObject().SetActive(false);
}
