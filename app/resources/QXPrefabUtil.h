#pragma once

#include "app/resources/QXPrefabComponent.h"
#include "app/resources/QXResourceCache.h"
#include "engine/templates/ObjectTemplate.h"

#include <string_view>

// Clones a template taken from the resource cache.
class QXPrefabUtil {
public:
    // T on the clone's root; none when the template does not load or the
    // clone has no T, in which case the clone is destroyed at once and the
    // reason logged.
    template <typename T> static T* Instantiate(std::string_view path) {
        return QXPrefabComponent::Instantiate<T>(QXResourceCache::Load<eng::ObjectTemplate>(path).get(),
                                                 path);
    }
};
