#include "ui/helpers/QXUIAnimationAutoHide.h"

#include "engine/core/Object.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"

VORLA_COMPONENT(QXUIAnimationAutoHide);

void QXUIAnimationAutoHide::Describe(eng::Fields& fields) {
    fields.Method("OnEndAnimationEvent", [this] { OnEndAnimationEvent(); });
}

void QXUIAnimationAutoHide::OnEndAnimationEvent() {
    GetObject().SetActive(false);
}
