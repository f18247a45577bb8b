/*
 * Passes its own object to the engine's Destroy when updated.
 */
#include "ui/helpers/QXAutoDestroy.h"

#include "engine/core/Object.h"

void QXAutoDestroy::Update() {
    eng::Destroy(&GetObject());
}
