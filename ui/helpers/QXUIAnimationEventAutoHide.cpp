#include "ui/helpers/QXUIAnimationEventAutoHide.h"

#include "engine/core/Object.h"
#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIAnimationEventAutoHide);

void QXUIAnimationEventAutoHide::OnEndAnimationEvent() {
    QXUIAnimationEvent::OnEndAnimationEvent();
    GetObject().SetActive(false);
}
