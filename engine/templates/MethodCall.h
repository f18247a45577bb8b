#pragma once

#include <string_view>

namespace eng {

class Object;

// Calls every method of that name that the components of an active object
// name in their Describe, disabled components too (animation events, handlers
// bound in templates). False when none has it.
bool CallMethod(Object& object, std::string_view name);

} // namespace eng
