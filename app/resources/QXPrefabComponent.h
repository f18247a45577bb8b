#pragma once

#include "engine/core/Object.h"
#include "engine/templates/Instantiate.h"

#include <string_view>
#include <typeinfo>

// Clones a template from the engine's resources (not the resource cache) for
// the one component the caller wants of it.
class QXPrefabComponent {
public:
    // T on the clone's root; none when the template does not load or holds no
    // T, in which case the clone is destroyed at once and the reason logged.
    template <typename T> static T* Instantiate(std::string_view path) {
        // The engine logs a template that does not load.
        eng::Object* clone = eng::Instantiate(path);
        T* component = clone != nullptr ? clone->GetComponent<T>() : nullptr;
        if (clone != nullptr && component == nullptr) {
            Discard(clone, path, typeid(T));
        }
        return component;
    }

private:
    static void Discard(eng::Object* clone, std::string_view path, const std::type_info& wanted);
};
