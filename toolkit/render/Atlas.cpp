/*
 * Builds a sprite atlas from a JSON description or a folder of SVG files and answers lookups by
 * name. Both factories fill the pixels, the size and the sprite list, then call SortSprites last
 * because Find does a binary search; on failure they return null. UvRect and Texture serve
 * drawing, with the texture made on demand from the kept pixels.
 */
#include "toolkit/render/Atlas.h"

#include "engine/gfx/ImageFile.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace tk {
namespace {

// A missing key or a value that is no integer, such as 8.5 or "8", reads as 0.
int IntOf(const nlohmann::json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Gap between packed pictures, so filtering never bleeds a neighbour in.
constexpr int kPadding = 2;
// Least width of the packed image; a wider picture widens it.
constexpr int kShelfWidth = 1024;

} // namespace

Atlas::~Atlas() {
    if (m_Pixels != nullptr) {
        SDL_FreeSurface(m_Pixels);
    }
}

void Atlas::SortSprites() {
    std::sort(m_Sprites.begin(), m_Sprites.end(),
              [](const AtlasSprite& a, const AtlasSprite& b) { return a.m_Name < b.m_Name; });
}

std::unique_ptr<Atlas> Atlas::FromJson(const std::filesystem::path& file, std::string& error) {
    const std::optional<std::string> text = eng::Files::ReadAll(file);
    if (!text) {
        error = "cannot read atlas ";
        error += file.string();
        return nullptr;
    }
    // Parsing without exceptions yields a discarded value for broken text, which then fails the
    // is_object test.
    const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    // The contains tests come first because [] on a const object needs an existing key.
    if (!doc.is_object() || !doc.contains("image") || !doc["image"].is_string() || !doc.contains("sprites") ||
        !doc["sprites"].is_object()) {
        error = "atlas ";
        error += file.string();
        error += " needs an \"image\" name and a \"sprites\" object";
        return nullptr;
    }
    const std::string imageName = doc["image"].get<std::string>();
    // The image must sit beside the description, not anywhere a name points to.
    if (imageName.empty() || std::filesystem::path(imageName).has_parent_path()) {
        error = "atlas ";
        error += file.string();
        error += " names an image outside its folder";
        return nullptr;
    }
    std::unique_ptr<Atlas> atlas(new Atlas());
    atlas->m_Pixels = eng::ImageFile::LoadRgba(file.parent_path() / imageName, error);
    if (atlas->m_Pixels == nullptr) {
        return nullptr;
    }
    atlas->m_Width = atlas->m_Pixels->w;
    atlas->m_Height = atlas->m_Pixels->h;
    for (const auto& [name, entry] : doc["sprites"].items()) {
        if (!entry.is_object()) {
            continue;
        }
        AtlasSprite s;
        s.m_Name = name;
        s.m_X = std::clamp(IntOf(entry, "x"), 0, atlas->m_Width);
        s.m_Y = std::clamp(IntOf(entry, "y"), 0, atlas->m_Height);
        // The width is limited to what remains right of x, so x has to be clamped first: in an
        // image 64 wide, x = 60 and w = 10 give a width of 4.
        s.m_Width = std::clamp(IntOf(entry, "w"), 0, atlas->m_Width - s.m_X);
        s.m_Height = std::clamp(IntOf(entry, "h"), 0, atlas->m_Height - s.m_Y);
        if (const auto border = entry.find("border");
            border != entry.end() && border->is_array() && border->size() == 4) {
            for (int i = 0; i < 4; ++i) {
                const auto& v = (*border)[std::size_t(i)];
                s.m_Border[i] = v.is_number_integer() ? std::max(0, v.get<int>()) : 0;
            }
        }
        atlas->m_Sprites.push_back(std::move(s));
    }
    atlas->SortSprites();
    return atlas;
}

std::unique_ptr<Atlas> Atlas::FromSvgFolder(const std::filesystem::path& folder, std::string& error) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With ec passed, a folder that cannot be opened yields no entries and ends in the error
    // below.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        error = "no SVG files in ";
        error += folder.string();
        return nullptr;
    }
    // Directory order is unspecified; sorting gives the packing the same input order each time.
    std::sort(files.begin(), files.end());
    std::vector<SDL_Surface*> pictures;
    for (const auto& f : files) {
        SDL_Surface* s = eng::ImageFile::LoadRgba(f, error);
        if (s == nullptr) {
            // The surfaces are raw pointers, so those loaded so far are freed by hand.
            for (SDL_Surface* p : pictures) {
                SDL_FreeSurface(p);
            }
            return nullptr;
        }
        pictures.push_back(s);
    }
    std::unique_ptr<Atlas> atlas(new Atlas());
    // Shelves, tallest pictures first.
    std::vector<std::size_t> order(pictures.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // Indices are sorted rather than surfaces, so files, pictures and m_Sprites keep matching by
    // position. The first picture on a shelf is then its tallest.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return pictures[a]->h > pictures[b]->h; });
    int width = kShelfWidth;
    for (SDL_Surface* p : pictures) {
        width = std::max(width, p->w + kPadding);
    }
    int x = 0;
    int y = 0;
    int shelf = 0;
    atlas->m_Sprites.resize(pictures.size());
    for (std::size_t i : order) {
        SDL_Surface* p = pictures[i];
        // Two pictures 600 wide, 50 and 40 high, do not fit side by side in 1024: the second would
        // end at 1202, so it starts a shelf at y = 52 and the image becomes 92 high.
        if (x + p->w > width) {
            x = 0;
            y += shelf + kPadding;
            shelf = 0;
        }
        AtlasSprite& s = atlas->m_Sprites[i];
        s.m_Name = files[i].stem().string();
        s.m_X = x;
        s.m_Y = y;
        s.m_Width = p->w;
        s.m_Height = p->h;
        x += p->w + kPadding;
        shelf = std::max(shelf, p->h);
    }
    atlas->m_Width = width;
    atlas->m_Height = y + shelf;
    atlas->m_Pixels =
        SDL_CreateRGBSurfaceWithFormat(0, atlas->m_Width, atlas->m_Height, 32, SDL_PIXELFORMAT_ABGR8888);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The loop runs even when the surface could not be made, because the pictures still have
        // to be freed.
        if (atlas->m_Pixels != nullptr) {
            // Copies colour and alpha as they are; blending onto the empty surface would alter
            // half-transparent pixels.
            SDL_SetSurfaceBlendMode(pictures[i], SDL_BLENDMODE_NONE);
            SDL_Rect to{atlas->m_Sprites[i].m_X, atlas->m_Sprites[i].m_Y, pictures[i]->w, pictures[i]->h};
            SDL_BlitSurface(pictures[i], nullptr, atlas->m_Pixels, &to);
        }
        SDL_FreeSurface(pictures[i]);
    }
    if (atlas->m_Pixels == nullptr) {
        error = "cannot make the atlas picture for ";
        error += folder.string();
        return nullptr;
    }
    // Sorting ends the match with pictures by index, so it has to wait until the copying is done.
    atlas->SortSprites();
    return atlas;
}

const AtlasSprite* Atlas::Find(std::string_view name) const {
    const auto it = std::lower_bound(m_Sprites.begin(), m_Sprites.end(), name,
                                     [](const AtlasSprite& s, std::string_view n) { return s.m_Name < n; });
    // The search stops at the first name not less than the one asked for, which may be a different
    // name.
    return it != m_Sprites.end() && it->m_Name == name ? &*it : nullptr;
}

glm::vec4 Atlas::UvRect(const AtlasSprite& s) const {
    if (m_Width <= 0 || m_Height <= 0) {
        return glm::vec4(0.0f);
    }
    // Image rows are uploaded top row first, so v grows downwards in the image.
    // Half a texel in from each edge, so filtering never reaches the gap
    // around the picture and its edges stay crisp.
    const float w = float(m_Width);
    const float h = float(m_Height);
    // A sprite one texel wide gets no inset, since both edges would meet in its middle. In an
    // image 64 wide, a sprite at 0 with width 16 spans 0.5/64 to 15.5/64.
    const float inX = s.m_Width > 1 ? 0.5f : 0.0f;
    const float inY = s.m_Height > 1 ? 0.5f : 0.0f;
    return {(float(s.m_X) + inX) / w, (float(s.m_Y + s.m_Height) - inY) / h,
            (float(s.m_X + s.m_Width) - inX) / w, (float(s.m_Y) + inY) / h};
}

const eng::Texture* Atlas::Texture() const {
    if (!m_Texture && m_Pixels != nullptr) {
        std::string error;
        // The error text is dropped; while m_Texture stays null, the next call tries again.
        m_Texture = eng::Texture::FromSurface(m_Pixels, error);
    }
    return m_Texture.get();
}

} // namespace tk
