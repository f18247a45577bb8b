#pragma once

#include <string>
#include <typeinfo>

namespace Module {

// The readable name of a class as written in code, namespaces included
// ("Module::SGT<QXMessageDelivery>"); objects that hold app-wide instances are
// named after it so that they are easy to find in the object tree.
std::string FullTypeName(const std::type_info& type);
// The same name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

} // namespace Module
