/*
 * Deactivates its own object when the end event, registered by name in Describe, reaches its
 * handler.
 */
#include "ui/helpers/QXUIAnimationAutoHide.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"

void QXUIAnimationAutoHide::Describe(eng::Fields& fields) {
    fields.Method("OnEndAnimationEvent", [this] { OnEndAnimationEvent(); });
}

void QXUIAnimationAutoHide::OnEndAnimationEvent() {
    GetObject().SetActive(false);
}
