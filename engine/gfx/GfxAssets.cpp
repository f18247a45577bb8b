/*
 * Looks textures and materials up by resource path in two maps, and loads the file only on the
 * first request for a path. Null results are stored as well, so a path that failed is neither
 * tried nor logged again. A material gets its textures through GetTexture and so shares them with
 * direct callers. The maps own the objects, and the raw pointers handed out must not outlive them.
 */
#include "engine/gfx/GfxAssets.h"

#include "engine/gfx/MaterialFile.h"
#include "engine/gfx/ShaderLibrary.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

namespace eng {

// Whole parts are compared, so "a/../b" is refused while "a..b" passes.
bool GfxAssets::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(path)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

Texture* GfxAssets::GetTexture(std::string_view path) {
    if (auto it = m_Textures.find(path); it != m_Textures.end()) {
        return it->second.get();
    }
    std::unique_ptr<Texture> texture;
    std::string error = "not found";
    if (IsSafePath(path)) {
        // The PNG wins when both files exist, and one that fails to decode is not followed by a
        // try at the SVG.
        for (const char* extension : {".png", ".svg"}) {
            std::string file(path);
            file += extension;
            std::error_code ec;
            if (std::filesystem::is_regular_file(m_Root / file, ec)) {
                texture = Texture::FromFile(m_Root / file, error);
                break;
            }
        }
    } else {
        error = "bad resource path";
    }
    if (texture) {
        texture->SetName(std::string(path));
    } else {
        std::string line = "texture \"";
        line += path;
        line += "\": ";
        line += error;
        Log::Error(line);
    }
    Texture* result = texture.get();
    m_Textures.emplace(std::string(path), std::move(texture));
    return result;
}

Material* GfxAssets::GetMaterial(std::string_view path) {
    if (auto it = m_Materials.find(path); it != m_Materials.end()) {
        return it->second.get();
    }
    std::unique_ptr<Material> material;
    std::string error = "not found";
    if (IsSafePath(path)) {
        std::string file(path);
        file += ".json";
        // When the file cannot be read, error still holds "not found" for the log line below.
        if (const auto text = Files::ReadAll(m_Root / file)) {
            const std::string name = std::filesystem::path(path).filename().string();
            material = MaterialFile::Parse(
                *text, (m_Root / file).string(), name, *m_Shaders,
                [this](std::string_view p) { return GetTexture(p); }, error);
        }
    } else {
        error = "bad resource path";
    }
    if (!material) {
        std::string line = "material \"";
        line += path;
        line += "\": ";
        line += error;
        Log::Error(line);
    }
    Material* result = material.get();
    m_Materials.emplace(std::string(path), std::move(material));
    return result;
}

} // namespace eng
