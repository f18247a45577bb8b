#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace eng {

enum class TextureWrap { Clamp = 0, Repeat = 1, MaxCount = 2 };

// An RGBA texture on the GPU. Files load through ImageFile, so PNG and SVG
// files both work; an SVG is rasterised at its own size. Pixels are kept as
// given, top row first: v = 0 is the picture's top row, v = 1 its bottom row.
class Texture {
public:
    static std::unique_ptr<Texture> FromFile(const std::filesystem::path& file, std::string& error);
    static std::unique_ptr<Texture> FromSurface(SDL_Surface* surface, std::string& error);
    static std::unique_ptr<Texture> FromPixels(int width, int height, const uint8_t* rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces the contents, taking the new picture's size.
    bool Update(SDL_Surface* surface);
    void SetWrap(TextureWrap wrap);
    // The pixels read back from the GPU: RGBA, top row first.
    std::vector<uint8_t> ReadPixels() const;

    unsigned Id() const { return m_Id; }
    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

private:
    Texture() = default;
    void Upload(int width, int height, const void* rgba, int rowLength);

    unsigned m_Id = 0;
    int m_Width = 0;
    int m_Height = 0;
    std::string m_Name;
};

} // namespace eng
