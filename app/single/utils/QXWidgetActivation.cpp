/*
 * Passes the wanted state straight to the object's SetActive, unconditionally.
 */
#include "app/single/utils/QXWidgetActivation.h"

#include "engine/core/Object.h"

namespace Module::Utils {

void ActivateWithWidgets(eng::Object& object, bool state) {
    object.SetActive(state);
}

} // namespace Module::Utils
