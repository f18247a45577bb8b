#pragma once

namespace eng {
class Object;
}

namespace Module::Utils {

// The one way the game switches an object on or off when widgets may hang
// below it: the UI toolkit's activation routine, which lets widgets refresh
// their layout around the change.
void ActivateWithWidgets(eng::Object& object, bool state);

} // namespace Module::Utils
