/*
 * Keeps two static tables in step: names to factories for Create and IsKnown, and types to names
 * for NameOf. Register fills both, giving a name to one type and a type to one name, and refuses a
 * clash with a logged error.
 */
#include "engine/templates/ComponentRegistry.h"

#include "engine/core/Component.h"
#include "engine/io/Log.h"

#include <map>
#include <unordered_map>

namespace eng {
namespace {

struct Entry {
    std::type_index type;
    ComponentRegistry::Factory create;
};

struct Tables {
    std::map<std::string, Entry, std::less<>> factories;
    std::unordered_map<std::type_index, std::string> names;
};

Tables& Registry() {
    static Tables tables;
    return tables;
}

} // namespace

// The checks come before the first write, so a refusal changes neither table. Registering the same
// name and type again succeeds and replaces the factory.
bool ComponentRegistry::Register(std::string name, std::type_index type, Factory factory) {
    Tables& t = Registry();
    if (name.empty() || !factory) {
        return false;
    }
    if (auto it = t.names.find(type); it != t.names.end() && it->second != name) {
        std::string text = "component type registered twice: \"";
        text += it->second;
        text += "\" and \"";
        text += name;
        text += "\"";
        Log::Error(text);
        return false;
    }
    if (auto it = t.factories.find(name); it != t.factories.end() && it->second.type != type) {
        std::string text = "two component types share the name \"";
        text += name;
        text += "\"; the first one keeps it";
        Log::Error(text);
        return false;
    }
    t.factories.insert_or_assign(name, Entry{type, std::move(factory)});
    // Moved only now, as the line before still copies name.
    t.names[type] = std::move(name);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const Tables& t = Registry();
    const auto it = t.factories.find(name);
    return it != t.factories.end() ? it->second.create() : nullptr;
}

bool ComponentRegistry::IsKnown(std::string_view name) {
    return Registry().factories.contains(name);
}

std::string ComponentRegistry::NameOf(const Component& component) {
    const Tables& t = Registry();
    // typeid gives the object's own class, so an unregistered subclass is not taken for its base.
    const auto it = t.names.find(std::type_index(typeid(component)));
    return it != t.names.end() ? it->second : std::string();
}

} // namespace eng
