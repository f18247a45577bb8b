/*
 * Tints an object's sprite through its renderer's material. Each lookup runs only if the one
 * before found something, so a missing object, renderer or material changes nothing.
 */
#include "app/util/render/QXRender.h"

#include "engine/core/Object.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/components/SpriteRenderer.h"

namespace Module::Utils {

void QXRender::SetColor(eng::Object* object, const glm::vec4& color) {
    eng::SpriteRenderer* renderer = object != nullptr ? object->GetComponent<eng::SpriteRenderer>() : nullptr;
    eng::Material* material = renderer != nullptr ? renderer->OwnMaterial() : nullptr;
    if (material != nullptr) {
        material->SetColor(eng::Material::kColor, color);
    }
}

} // namespace Module::Utils
