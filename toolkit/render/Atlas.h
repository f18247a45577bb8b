#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;

namespace eng {
class Texture;
}

namespace tk {

// One picture of an atlas: a rectangle of the image in pixels from its top-left
// corner, and the borders (left, bottom, right, top) that a sliced sprite keeps.
struct AtlasSprite {
    std::string m_Name;
    int m_X = 0;
    int m_Y = 0;
    int m_Width = 0;
    int m_Height = 0;
    glm::ivec4 m_Border{0};
};

// Many sprites in one image. Made from a JSON file that names each sprite's
// rectangle in an image beside it, or from a folder of SVG files packed side
// by side when loaded. The pixels stay in memory until the first draw puts
// them on the GPU, so sizes and names are known without a window.
class Atlas {
public:
    // { "image": "file next to the JSON", "sprites": { "name": { "x": 0, "y": 0,
    //   "w": 8, "h": 8, "border": [l, b, r, t] } } }
    static std::unique_ptr<Atlas> FromJson(const std::filesystem::path& file, std::string& error);
    static std::unique_ptr<Atlas> FromSvgFolder(const std::filesystem::path& folder, std::string& error);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    const AtlasSprite* Find(std::string_view name) const;
    // In name order.
    const std::vector<AtlasSprite>& Sprites() const { return m_Sprites; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // u and v of the sprite's corners: left, bottom, right, top.
    glm::vec4 UvRect(const AtlasSprite& sprite) const;
    // Needs a current GL context; made on first use.
    const eng::Texture* Texture() const;

private:
    Atlas() = default;
    void SortSprites();

    SDL_Surface* m_Pixels = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    std::vector<AtlasSprite> m_Sprites;
    mutable std::unique_ptr<eng::Texture> m_Texture;
};

} // namespace tk
