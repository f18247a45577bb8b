#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace eng {

class Component;

// Maps the type names that templates and scenes use to component factories,
// and back from a live component to its name (for cloning).
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    static bool Register(std::string name, std::type_index type, Factory factory);
    template <typename T> static bool Register(std::string_view name) {
        return Register(CleanName(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }

    // Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static bool IsKnown(std::string_view name);
    // Empty for a type that was never registered.
    static std::string NameOf(const Component& component);

private:
    static std::string CleanName(std::string_view written);
};

} // namespace eng

#define VORLA_CONCAT_INNER(a, b) a##b
#define VORLA_CONCAT(a, b) VORLA_CONCAT_INNER(a, b)

// Registers a component type under its name as written (VORLA_COMPONENT(tk::Label)
// is "tk::Label"). The file that holds this line must be linked into the program.
#define VORLA_COMPONENT(Type)                                                                                \
    [[maybe_unused]] static const bool VORLA_CONCAT(vorla_component_registered_, __LINE__) =                 \
        ::eng::ComponentRegistry::Register<Type>(#Type)
