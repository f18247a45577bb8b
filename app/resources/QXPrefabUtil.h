#pragma once

#include "app/resources/QXResourceCache.h"
#include "engine/core/Object.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"

#include <string_view>

// Clones a template taken from the resource cache.
class QXPrefabUtil {
public:
    // T on the clone's root; none when the template does not load or the
    // clone has no T (the clone stays).
    template <typename T> static T* Instantiate(std::string_view path) {
        const auto source = QXResourceCache::Load<eng::ObjectTemplate>(path);
        eng::Object* clone = source ? eng::Instantiate(*source) : nullptr;
        return clone != nullptr ? clone->GetComponent<T>() : nullptr;
    }
};
