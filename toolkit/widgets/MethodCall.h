#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace tk {

// Calls the method that a component of the object names in its Describe, as
// handlers bound in templates by method name are called. Returns false when no
// enabled component of the object offers that name.
bool CallMethod(eng::Object& target, std::string_view method);

} // namespace tk
