#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Texture;
}

namespace tk {

class Atlas;

// Atlases and mask textures by resource path (no extension), each loaded once:
// "Atlas/Name" is "Atlas/Name.json" under the resource folder, or the folder
// "Atlas/Name/" of SVG files. A missing or broken one is reported once and
// stays empty.
class AtlasLibrary {
public:
    static AtlasLibrary& Get();

    void SetRoot(std::filesystem::path root);
    const std::filesystem::path& Root() const { return m_Root; }

    Atlas* Load(std::string_view path);
    // A PNG or SVG picture; needs a current GL context.
    const eng::Texture* LoadTexture(std::string_view path);
    void Clear();

private:
    AtlasLibrary();
    ~AtlasLibrary();
    bool SafePath(std::string_view path) const;

    std::filesystem::path m_Root;
    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> m_Atlases;
    std::map<std::string, std::unique_ptr<eng::Texture>, std::less<>> m_Textures;
};

} // namespace tk
