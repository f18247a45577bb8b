#include "app/single/QXTypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Module {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    // Template arguments may hold "::" of their own; only the outer name counts.
    const std::size_t open = full.find('<');
    const std::size_t cut = full.rfind("::", open);
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

} // namespace Module
