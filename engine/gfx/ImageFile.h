#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace eng {

// Picture files decoded into memory through SDL2_image: PNG, and SVG rasterised
// at the size its root element names. Textures and atlases both load through here.
class ImageFile {
public:
    // The SVG rasteriser sizes its buffer from the root's width and height
    // without checking them: a larger or unreadable number is refused first.
    static constexpr int MaxSvgSide = 16384;

    // The picture as 8-bit RGBA (SDL_PIXELFORMAT_ABGR8888, which is R, G, B, A in
    // memory), top row first; the caller frees it with SDL_FreeSurface. Null when
    // it cannot be loaded, with `error` naming the file and the cause.
    static SDL_Surface* LoadRgba(const std::filesystem::path& file, std::string& error);
};

} // namespace eng
