#pragma once

#include "engine/gfx/Material.h"
#include "engine/gfx/Texture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class ShaderLibrary;

// Textures and materials by resource path without extension ("Texture/Water",
// "Material/GrayScale"), loaded once from the resource folder. A missing or
// broken file is reported once and gives null, never a crash.
class GfxAssets {
public:
    GfxAssets(std::filesystem::path root, ShaderLibrary& shaders)
        : m_Root(std::move(root)), m_Shaders(&shaders) {}

    // A PNG or an SVG file.
    Texture* GetTexture(std::string_view path);
    // A material file (JSON).
    Material* GetMaterial(std::string_view path);

    // A resource path may not leave the resource folder.
    static bool IsSafePath(std::string_view path);

private:
    std::filesystem::path m_Root;
    ShaderLibrary* m_Shaders;
    std::map<std::string, std::unique_ptr<Texture>, std::less<>> m_Textures;
    std::map<std::string, std::unique_ptr<Material>, std::less<>> m_Materials;
};

} // namespace eng
