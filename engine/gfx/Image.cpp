/*
 * Copies the framebuffer into memory, gives access to single pixels and writes the picture as a
 * PNG. ReadFramebuffer turns GL's bottom-up rows over once, so At, Channel and SavePng can all
 * count from the top. Screenshot joins reading and saving, and logs a failure.
 */
#include "engine/gfx/Image.h"

#include "engine/io/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <epoxy/gl.h>

#include <cstring>

namespace eng {

// A position outside the picture reads as 0, the same as a fully transparent black pixel.
uint32_t Image::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) {
        return 0;
    }
    uint32_t value = 0;
    std::memcpy(&value, &m_Pixels[(static_cast<size_t>(y) * m_Width + x) * 4], 4);
    return value;
}

uint8_t Image::Channel(int x, int y, int channel) const {
    // Channel 0 is the lowest byte, which is red on a little-endian machine: 0xff0000ff gives 255
    // for channels 0 and 3.
    return static_cast<uint8_t>((At(x, y) >> (8 * channel)) & 0xffu);
}

Image Image::ReadFramebuffer() {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    Image image;
    image.m_Width = viewport[2];
    image.m_Height = viewport[3];
    const size_t row = static_cast<size_t>(image.m_Width) * 4;
    std::vector<uint8_t> flipped(row * static_cast<size_t>(image.m_Height));
    // The copies below count on rows of exactly width * 4 bytes. With an alignment of 8, a row 3
    // pixels wide would take 16 bytes instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], image.m_Width, image.m_Height, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    image.m_Pixels.resize(flipped.size());
    // GL's first row is the bottom one; pictures start at the top.
    for (int y = 0; y < image.m_Height; ++y) {
        std::memcpy(&image.m_Pixels[static_cast<size_t>(y) * row],
                    &flipped[static_cast<size_t>(image.m_Height - 1 - y) * row], row);
    }
    return image;
}

bool Image::SavePng(const std::filesystem::path& file, std::string& error) const {
    if (m_Width <= 0 || m_Height <= 0) {
        error = "nothing to save";
        return false;
    }
    // A failure to make the folder is not reported here; it shows up as the error of the save
    // below.
    std::error_code ec;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    // The surface borrows m_Pixels without copying, so freeing it leaves the vector's memory
    // alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(m_Pixels.data()), m_Width, m_Height, 32, m_Width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        error = SDL_GetError();
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) {
        error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

bool Screenshot(const std::filesystem::path& file) {
    std::string error;
    if (!Image::ReadFramebuffer().SavePng(file, error)) {
        std::string line = "screenshot ";
        line += file.string();
        line += ": ";
        line += error;
        Log::Error(line);
        return false;
    }
    return true;
}

} // namespace eng
