#pragma once

#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Loads a resource a drawable names in its configuration; a path that gives
// nothing is reported with the object's name, and the drawable draws plain.
template <typename T>
std::shared_ptr<T> LoadOrReport(const Object& owner, std::string_view kind, std::string_view path) {
    auto resource = Resources::Load<T>(path);
    if (!resource) {
        std::string line = owner.Name();
        line += ": no ";
        line += kind;
        line += " \"";
        line += path;
        line += "\"";
        Log::Warning(line);
    }
    return resource;
}

} // namespace eng
