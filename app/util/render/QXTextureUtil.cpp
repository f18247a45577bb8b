/*
 * Turns GPU textures into Base64 text and back by way of image files held in memory, and copies
 * textures through their raw pixels. SDL_image does the decoding and encoding, and the file's own
 * stream callbacks collect the PNG it writes. An SDL failure or an empty result ends in a null
 * texture or an empty string, with no reason passed to the caller.
 */
#include "app/util/render/QXTextureUtil.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "meta/crypto/QXBase64.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <vector>

namespace {

// SDL writes the PNG through this stream into a growing buffer.
size_t AppendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    // SDL asks for count items of size bytes and expects the number of items back, so the return
    // value is count and not the byte total: 3 items of 4 bytes append 12 bytes and return 3.
    out->insert(out->end(), bytes, bytes + size * count);
    return count;
}

std::vector<std::uint8_t> EncodePng(SDL_Surface* surface) {
    std::vector<std::uint8_t> png;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return png;
    }
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &png;
    stream->write = AppendBytes;
    // By SDL's convention -1 means the size is unknown and, in the next callback, that the stream
    // can't seek; bytes can only be appended.
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->close = [](SDL_RWops* s) {
        SDL_FreeRW(s);
        return 0;
    };
    // The final 1 hands the stream over: SDL_image closes it, which runs the close callback above
    // and frees it. Bytes written before a failure are dropped, so an empty vector means failure.
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        png.clear();
    }
    return png;
}

} // namespace

std::unique_ptr<eng::Texture> QXTextureUtil::FromBase64(std::string_view text) {
    if (text.empty() || eng::Renderer::Current() == nullptr) {
        return nullptr;
    }
    const auto bytes = QXBase64::Decode(text);
    if (!bytes || bytes->empty()) {
        return nullptr;
    }
    // The stream reads directly from bytes without copying, so bytes has to outlive it.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (stream == nullptr) {
        return nullptr;
    }
    // Only the two formats a record may hold: the other decoders (SVG among
    // them) are not for text from outside.
    SDL_Surface* surface = nullptr;
    // The two format tests put the read position back, so the load starts at the first byte. Its 0
    // leaves the stream open, and the single close below serves both the accepted and the refused
    // case.
    if (IMG_isPNG(stream) != 0 || IMG_isJPG(stream) != 0) {
        surface = IMG_Load_RW(stream, 0);
    }
    SDL_RWclose(stream);
    if (surface == nullptr) {
        return nullptr;
    }
    std::string error;
    auto texture = eng::Texture::FromSurface(surface, error);
    SDL_FreeSurface(surface);
    return texture;
}

std::string QXTextureUtil::ToBase64(const eng::Texture* texture) {
    if (texture == nullptr || eng::Renderer::Current() == nullptr) {
        return "";
    }
    std::vector<std::uint8_t> pixels = texture->ReadPixels();
    if (pixels.empty()) {
        return "";
    }
    // The surface borrows pixels, which must stay alive until it is freed. A row is four bytes per
    // pixel, so a width of 100 gives a pitch of 400.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), texture->Width(), texture->Height(), 32, texture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return "";
    }
    const std::vector<std::uint8_t> png = EncodePng(surface);
    SDL_FreeSurface(surface);
    return png.empty() ? std::string() : QXBase64::Encode(png);
}

std::unique_ptr<eng::Texture> QXTextureUtil::Clone(const eng::Texture* texture) {
    if (texture == nullptr || eng::Renderer::Current() == nullptr) {
        return nullptr;
    }
    const std::vector<std::uint8_t> pixels = texture->ReadPixels();
    if (pixels.empty()) {
        return nullptr;
    }
    auto copy = eng::Texture::FromPixels(texture->Width(), texture->Height(), pixels.data());
    copy->SetName(texture->Name());
    return copy;
}
