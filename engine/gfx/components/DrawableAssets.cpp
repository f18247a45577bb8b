/*
 * Keeps a texture and a material that come either from paths, loaded by Resolve, or from code. The
 * path setters only clear m_Resolved, so the old asset stays in use until the next Resolve.
 */
#include "engine/gfx/components/DrawableAssets.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/gfx/components/LoadOrReport.h"
#include "engine/templates/Fields.h"

namespace eng {

void DrawableAssets::DescribePaths(Fields& f) {
    f("m_Texture", m_TexturePath);
    f("m_Material", m_MaterialPath);
}

void DrawableAssets::Resolve(const Object& owner) {
    if (m_Resolved || Renderer::Current() == nullptr) {
        return;
    }
    // Set before loading, so a path that fails is not tried and reported again on each call.
    // Without a renderer it stays false and a later call tries again.
    m_Resolved = true;
    if (!m_TexturePath.empty()) {
        m_Texture = LoadOrReport<Texture>(owner, "texture", m_TexturePath);
    }
    if (!m_MaterialPath.empty()) {
        m_Material = LoadOrReport<Material>(owner, "material", m_MaterialPath);
    }
}

void DrawableAssets::SetTexture(std::shared_ptr<const Texture> texture) {
    // With the path left in place, a later Resolve would load it over this texture.
    m_TexturePath.clear();
    m_Texture = std::move(texture);
}

void DrawableAssets::SetTexturePath(std::string path) {
    m_TexturePath = std::move(path);
    m_Resolved = false;
}

void DrawableAssets::SetMaterial(std::shared_ptr<const Material> material) {
    m_MaterialPath.clear();
    m_Material = std::move(material);
}

void DrawableAssets::SetMaterialPath(std::string path) {
    m_MaterialPath = std::move(path);
    m_Resolved = false;
}

} // namespace eng
