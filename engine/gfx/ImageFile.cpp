/*
 * Decodes a picture file and brings it to one pixel format, so that callers need to handle only
 * RGBA. An SVG first has its root element's size checked, before the rasteriser can allocate for
 * it.
 */
#include "engine/gfx/ImageFile.h"

#include "engine/io/Files.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <charconv>
#include <cstring>
#include <string_view>

namespace eng {
namespace {

// Sizes it cannot find are left to the rasteriser's own defaults.
bool SvgSizeIsSane(const std::filesystem::path& file) {
    const auto text = Files::ReadAll(file);
    // An unreadable file passes, so that IMG_Load reports the cause.
    if (!text) {
        return true;
    }
    const size_t open = text->find("<svg");
    const size_t close = open == std::string::npos ? open : text->find('>', open);
    if (close == std::string::npos) {
        return true;
    }
    const std::string_view root = std::string_view(*text).substr(open, close - open);
    // The leading space keeps " width" from matching inside "stroke-width".
    for (const char* attribute : {" width=\"", " height=\""}) {
        const size_t at = root.find(attribute);
        if (at == std::string_view::npos) {
            continue;
        }
        double value = 0.0;
        const char* begin = root.data() + at + std::strlen(attribute);
        // Parsing stops at the first character that is not part of the number, so "64px" reads as
        // 64.
        const auto [end, ec] = std::from_chars(begin, root.data() + root.size(), value);
        // Written as a negated comparison so that "nan", which from_chars accepts, is refused
        // along with negative numbers.
        if (ec != std::errc() || !(value >= 0.0) || value > double(ImageFile::MaxSvgSide)) {
            return false;
        }
    }
    return true;
}

} // namespace

SDL_Surface* ImageFile::LoadRgba(const std::filesystem::path& file, std::string& error) {
    if (file.extension() == ".svg" && !SvgSizeIsSane(file)) {
        error = file.string() + ": the SVG's size is broken or larger than " + std::to_string(MaxSvgSide) +
                " pixels a side";
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (loaded == nullptr) {
        error = "cannot load image " + file.string() + ": " + IMG_GetError();
        return nullptr;
    }
    // Already in the wanted format, so the surface goes to the caller as it is. Otherwise a
    // converted copy does, and the loaded one is freed even if converting fails.
    if (loaded->format->format == SDL_PIXELFORMAT_ABGR8888) {
        return loaded;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        error = "cannot convert image " + file.string() + " to RGBA: " + SDL_GetError();
    }
    return rgba;
}

} // namespace eng
