#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace eng {

class Component;

// Maps the type names that templates and scenes use to component factories,
// and back from a live component to its name (for cloning). Nothing registers
// itself: each layer lists all of its types in one call (the engine's is
// EngineComponents::Register) that the program and every test make before the
// first template, so a type that only a template names is known all the same.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static bool Register(std::string name, std::type_index type, Factory factory);
    template <typename T> static bool Register(std::string_view name) {
        return Register(std::string(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }

    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool IsKnown(std::string_view name);
    // Empty for a type that was never registered.
    static std::string NameOf(const Component& component);
};

} // namespace eng
