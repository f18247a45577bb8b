/*
 * Creates GL textures from image files, SDL surfaces or raw bytes, and replaces or reads back
 * their pixels. FromFile passes through FromSurface to Update; Update and FromPixels both end in
 * Upload, which sends the pixels and records the size. A GL context must be current for this work,
 * and SetWrap, Upload and ReadPixels leave the texture bound in place of the previous one.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/ImageFile.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string>

namespace eng {

std::unique_ptr<Texture> Texture::FromFile(const std::filesystem::path& file, std::string& error) {
    SDL_Surface* surface = ImageFile::LoadRgba(file, error);
    if (surface == nullptr) {
        return nullptr;
    }
    auto texture = FromSurface(surface, error);
    // The surface belongs to this function, and the GPU has its own copy by now, so it is freed
    // whether or not a texture came out.
    SDL_FreeSurface(surface);
    if (texture) {
        texture->m_Name = file.stem().string();
    }
    return texture;
}

std::unique_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string& error) {
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (surface == nullptr || surface->w <= 0 || surface->h <= 0 || surface->w > largest ||
        surface->h > largest) {
        error = "the picture is empty or larger than the GPU takes (" + std::to_string(largest) +
                " pixels a side)";
        return nullptr;
    }
    std::unique_ptr<Texture> texture(new Texture());
    glGenTextures(1, &texture->m_Id);
    // Called for its filters as well: GL's default minifying filter expects mipmaps, and only
    // level 0 is ever uploaded, so the texture would be incomplete without it.
    texture->SetWrap(TextureWrap::Clamp);
    // On failure the unique_ptr destroys the half-made texture, whose destructor deletes the GL
    // name.
    if (!texture->Update(surface)) {
        error = "cannot convert the image to RGBA: ";
        error += SDL_GetError();
        return nullptr;
    }
    return texture;
}

std::unique_ptr<Texture> Texture::FromPixels(int width, int height, const uint8_t* rgba) {
    std::unique_ptr<Texture> texture(new Texture());
    glGenTextures(1, &texture->m_Id);
    texture->SetWrap(TextureWrap::Clamp);
    texture->Upload(width, height, rgba, width);
    return texture;
}

Texture::~Texture() {
    // Without its context (after the window is gone) the GL name is gone too.
    if (m_Id != 0 && SDL_GL_GetCurrentContext() != nullptr) {
        glDeleteTextures(1, &m_Id);
    }
}

bool Texture::Update(SDL_Surface* surface) {
    if (surface == nullptr) {
        return false;
    }
    if (surface->format->format == SDL_PIXELFORMAT_ABGR8888) {
        SDL_LockSurface(surface);
        // The pitch is in bytes but GL counts a row in pixels of four bytes: a picture 10 pixels
        // wide with a pitch of 48 gives a row length of 12, and GL skips the two padding pixels.
        Upload(surface->w, surface->h, surface->pixels, surface->pitch / 4);
        SDL_UnlockSurface(surface);
        return true;
    }
    // ABGR8888 is R, G, B, A in memory on little-endian machines: GL's RGBA.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (converted == nullptr) {
        return false;
    }
    Upload(converted->w, converted->h, converted->pixels, converted->pitch / 4);
    SDL_FreeSurface(converted);
    return true;
}

std::vector<uint8_t> Texture::ReadPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4);
    if (pixels.empty()) {
        return pixels;
    }
    glBindTexture(GL_TEXTURE_2D, m_Id);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void Texture::SetWrap(TextureWrap wrap) {
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, m_Id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture::Upload(int width, int height, const void* rgba, int rowLength) {
    glBindTexture(GL_TEXTURE_2D, m_Id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
    // An unchanged size overwrites the existing storage. A new texture starts at 0 x 0, so its
    // first real picture takes the other branch, which allocates.
    if (width == m_Width && height == m_Height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        m_Width = width;
        m_Height = height;
    }
    // The row length is context-wide state; left set, it would skew later uploads that expect
    // tightly packed rows.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace eng
