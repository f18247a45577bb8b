#pragma once

#include "engine/core/Object.h"
#include "engine/templates/Instantiate.h"

#include <memory>
#include <string_view>
#include <typeinfo>

namespace eng {
class ObjectTemplate;
}

// Clones a template for the one component the caller wants of it.
class QXPrefabComponent {
public:
    // From the engine's resources (not the resource cache). T on the clone's
    // root; none when the template does not load or holds no T, in which case
    // the clone is destroyed at once and the reason logged.
    template <typename T> static T* Instantiate(std::string_view path) {
        // The engine logs a template that does not load.
        return Take<T>(eng::Instantiate(path), path);
    }
    // The same for a template the caller loaded its own way (the resource
    // cache, the game's resource loading); `path` names it in the log.
    template <typename T> static T* Instantiate(const eng::ObjectTemplate* source, std::string_view path) {
        return Take<T>(source != nullptr ? eng::Instantiate(*source) : Missing(path), path);
    }
    // The same for a template loaded through the game's loader chain (QXResources).
    template <typename T> static T* InstantiateResource(std::string_view path) {
        const std::shared_ptr<eng::ObjectTemplate> source = LoadResource(path);
        return Instantiate<T>(source.get(), path);
    }

private:
    template <typename T> static T* Take(eng::Object* clone, std::string_view path) {
        T* component = clone != nullptr ? clone->GetComponent<T>() : nullptr;
        if (clone != nullptr && component == nullptr) {
            Discard(clone, path, typeid(T));
        }
        return component;
    }
    static std::shared_ptr<eng::ObjectTemplate> LoadResource(std::string_view path);
    static eng::Object* Missing(std::string_view path);
    static void Discard(eng::Object* clone, std::string_view path, const std::type_info& wanted);
};
