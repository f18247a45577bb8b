#pragma once

#include <glm/vec4.hpp>

namespace eng {
class Object;
}

namespace Module::Utils {

class QXRender {
public:
    // The colour of the material of the object's sprite renderer, in the
    // renderer's own copy so that other renderers sharing it keep theirs;
    // nothing when the object has no renderer or the renderer no material.
    static void SetColor(eng::Object* object, const glm::vec4& color);
};

} // namespace Module::Utils
