/*
 * Hands Resources one callback for texture files and one for material files, each of which returns
 * the loaded object, or null with the reason in error.
 */
#include "engine/gfx/GfxLoaders.h"

#include "engine/gfx/Material.h"
#include "engine/gfx/MaterialFile.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/resources/Resources.h"

namespace eng {

// The renderer is looked up when a load runs, not here, so registering may come before the
// renderer exists.
void GfxLoaders::Register() {
    Resources::RegisterLoader<Texture>(
        {".png", ".svg"},
        [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Texture> {
            if (Renderer::Current() == nullptr) {
                error = "textures need a renderer";
                return nullptr;
            }
            return Texture::FromFile(file, error);
        });
    Resources::RegisterLoader<Material>(
        {".json"}, [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Material> {
            Renderer* renderer = Renderer::Current();
            if (renderer == nullptr) {
                error = "materials need a renderer";
                return nullptr;
            }
            const auto text = Files::ReadAll(file);
            if (!text) {
                error = "cannot be read";
                return nullptr;
            }
            // Textures named by the material are loaded by path through Resources too, the same
            // route as a direct request for a texture.
            return MaterialFile::Parse(
                *text, file.string(), file.stem().string(), renderer->Shaders(),
                [](std::string_view path) { return Resources::Load<Texture>(path); }, error);
        });
}

} // namespace eng
