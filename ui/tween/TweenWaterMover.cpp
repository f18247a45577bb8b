/*
 * Writes a blend of two numbers into a named float of a renderer's own material as the tweener
 * updates, and writes nothing while the renderer, the material or the name is absent.
 */
#include "ui/tween/TweenWaterMover.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/templates/Fields.h"
#include "toolkit/tween/TweenPosition.h"

void TweenWaterMover::Describe(eng::Fields& fields) {
    tk::Tweener::Describe(fields);
    fields("from", from);
    fields("to", to);
    fields("VectorName", VectorName);
    fields("mRenderer", mRenderer);
}

void TweenWaterMover::OnUpdate(float factor, bool /*finished*/) {
    eng::Material* material = mRenderer ? mRenderer->OwnMaterial() : nullptr;
    if (material != nullptr && !VectorName.empty()) {
        material->SetFloat(VectorName, (1.0f - factor) * from + factor * to);
    }
}

// Starts a separate position tweener; from, to and VectorName play no part in it.
tk::TweenPosition* TweenWaterMover::Begin(eng::Object& object, float duration, const glm::vec3& position,
                                          bool worldSpace) {
    return tk::TweenPosition::Begin(object, duration, position, worldSpace);
}
