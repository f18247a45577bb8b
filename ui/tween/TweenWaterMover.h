#pragma once

#include "engine/core/Ref.h"
#include "toolkit/tween/Tweener.h"

#include <glm/glm.hpp>
#include <string>

namespace eng {
class SpriteRenderer;
}

namespace tk {
class TweenPosition;
}

// Slides a float of a renderer's own material (a wave offset of the water
// look, say) from `from` to `to`.
class TweenWaterMover : public tk::Tweener {
public:
    void Describe(eng::Fields& fields) override;

    // The toolkit's position tweener on the object, towards `position`.
    static tk::TweenPosition* Begin(eng::Object& object, float duration, const glm::vec3& position,
                                    bool worldSpace = false);

    float from = 0.0f;
    float to = 1.0f;
    std::string VectorName;
    eng::Ref<eng::SpriteRenderer> mRenderer;

protected:
    void OnUpdate(float factor, bool finished) override;
};
