#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// Pixels read back from the GPU, top row first, RGBA.
struct Image {
    int m_Width = 0;
    int m_Height = 0;
    std::vector<uint8_t> m_Pixels;

    // (x, y) counts from the top-left corner, as in the saved picture.
    uint32_t At(int x, int y) const;
    uint8_t Channel(int x, int y, int channel) const;

    // Reads the viewport of the bound framebuffer.
    static Image ReadFramebuffer();
    bool SavePng(const std::filesystem::path& file, std::string& error) const;
};

// Writes the frame drawn so far (the bound framebuffer) as a PNG; the folder is
// made when missing.
bool Screenshot(const std::filesystem::path& file);

} // namespace eng
