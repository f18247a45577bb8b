#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Texture;
}

namespace tk {

class Atlas;

// Atlases and mask textures by resource path (no extension), each loaded once:
// "Atlas/Name" is "Atlas/Name.json" under the resource folder (the assets'
// "Resources" unless another is set), or the folder
// "Atlas/Name/" of SVG files. A missing or broken one is reported once and
// stays empty.
class AtlasLibrary {
public:
    static AtlasLibrary& Get();

    void SetRoot(std::filesystem::path root);
    std::filesystem::path Root() const;

    Atlas* Load(std::string_view path);
    // The first atlas loaded whose name, the last part of its path, is `name`;
    // null while none is.
    Atlas* FindLoaded(std::string_view name) const;
    // A PNG or SVG picture; needs a current GL context.
    const eng::Texture* LoadTexture(std::string_view path);
    void Clear();

private:
    AtlasLibrary();
    ~AtlasLibrary();
    bool SafePath(std::string_view path) const;

    std::filesystem::path m_Root;
    std::map<std::string, std::unique_ptr<Atlas>, std::less<>> m_Atlases;
    std::vector<std::pair<std::string, Atlas*>> m_LoadOrder; // name, atlas
    std::map<std::string, std::unique_ptr<eng::Texture>, std::less<>> m_Textures;
};

} // namespace tk
