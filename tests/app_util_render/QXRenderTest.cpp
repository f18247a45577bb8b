/*
 * Checks that tinting one object leaves alone both the material it shares with another object and
 * that other object. Two sprite renderers start from the same shared material, one is tinted, and
 * the colours of all three materials are compared.
 */
#include "GlTest.h"

#include "app/util/render/QXRender.h"

#include "engine/core/Object.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/SpriteBatch.h"
#include "engine/gfx/components/SpriteRenderer.h"

namespace {

using Module::Utils::QXRender;

class QXRenderTest : public GlTest {};

TEST_F(QXRenderTest, TheColourGoesToTheRenderersOwnMaterialOnly) {
    // A clone is shared here, so the batch's default material plays no part in the checks.
    std::shared_ptr<const eng::Material> shared = m_Renderer->Batch().DefaultMaterial()->Clone();
    const glm::vec4 before = shared->GetColor(eng::Material::kColor);
    eng::Object* tinted = eng::Object::Create("Tinted");
    eng::Object* other = eng::Object::Create("Other");
    for (eng::Object* object : {tinted, other}) {
        object->AddComponent<eng::SpriteRenderer>()->SetSharedMaterial(shared);
    }
    const glm::vec4 red(1.0f, 0.0f, 0.0f, 0.5f);
    QXRender::SetColor(tinted, red);
    EXPECT_EQ(tinted->GetComponent<eng::SpriteRenderer>()->OwnMaterial()->GetColor(eng::Material::kColor),
              red);
    EXPECT_EQ(shared->GetColor(eng::Material::kColor), before);
    EXPECT_EQ(other->GetComponent<eng::SpriteRenderer>()->OwnMaterial()->GetColor(eng::Material::kColor),
              before);

    // An object without a sprite renderer is left as it is, with none added, and a null object is
    // ignored.
    eng::Object* plain = eng::Object::Create("Plain");
    QXRender::SetColor(plain, red);
    QXRender::SetColor(nullptr, red);
    EXPECT_EQ(plain->GetComponent<eng::SpriteRenderer>(), nullptr);
}

} // namespace
