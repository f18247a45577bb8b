#include "ui/helpers/QXAutoDestroy.h"

#include "engine/core/Object.h"
#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXAutoDestroy);

void QXAutoDestroy::Update() {
    eng::Destroy(&GetObject());
}
