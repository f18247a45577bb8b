/*
 * Hashes a user id and paints an 8 by 8 grid of cells from the bits: the low 24 choose the ink
 * colour, the ones above choose which cells are inked.
 */
#include "platform/login/QXLocalProfilePicture.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kCells = 8;
constexpr int kCellSize = QXLocalProfilePicture::Size / kCells;
constexpr std::array<std::uint8_t, 3> kBackground = {240, 240, 240};

// 64-bit FNV-1a, spelled out because std::hash may differ between standard libraries, which would
// change a user's picture.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

} // namespace

std::shared_ptr<const eng::Image> QXLocalProfilePicture::Generate(std::string_view uid) {
    // Masking with 0x9F leaves at most 159, so an ink channel lies between 40 and 199, below the
    // background's 240.
    const std::uint64_t hash = Hash(uid);
    // Darker than the background in every channel, so the pattern always shows.
    const std::array<std::uint8_t, 3> ink = {static_cast<std::uint8_t>(40 + (hash & 0x9F)),
                                             static_cast<std::uint8_t>(40 + ((hash >> 8) & 0x9F)),
                                             static_cast<std::uint8_t>(40 + ((hash >> 16) & 0x9F))};
    // Half the columns decide the picture; the other half mirrors them.
    const std::uint64_t pattern = hash >> 24;

    auto image = std::make_shared<eng::Image>();
    image->m_Width = Size;
    image->m_Height = Size;
    image->m_Pixels.resize(static_cast<size_t>(Size) * Size * 4);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const int row = y / kCellSize;
            int column = x / kCellSize;
            // Mirrors the right half: column 5 reads the bits of 8 - 1 - 5 = 2.
            column = column < kCells / 2 ? column : kCells - 1 - column;
            // Four bits per row, 32 in all: row 3, column 2 tests bit 14.
            const bool inked = (pattern >> (row * (kCells / 2) + column)) & 1u;
            const std::array<std::uint8_t, 3>& colour = inked ? ink : kBackground;
            std::uint8_t* pixel = &image->m_Pixels[(static_cast<size_t>(y) * Size + x) * 4];
            pixel[0] = colour[0];
            pixel[1] = colour[1];
            pixel[2] = colour[2];
            pixel[3] = 255;
        }
    }
    return image;
}
