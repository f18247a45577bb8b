/*
 * Computes a 16-bit CRC bit by bit from the top bit down, and a table-driven 32-bit CRC from the
 * bottom bit up that carries its state between calls.
 */
#include "meta/crypto/QXCrcChecker.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Module::Utils {
namespace {

constexpr std::array<std::uint32_t, 256> MakeCrc32Table() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Eight steps run one byte through the polynomial: n = 128 is shifted down to 1 in seven,
        // and the eighth makes it 0xEDB88320.
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrc32Table = MakeCrc32Table();

} // namespace

std::uint16_t QXCrcChecker::Crc16(std::span<const std::uint8_t> bytes, int count) {
    // A negative count must be caught before the cast, which would turn it into a huge size.
    const size_t n = count <= 0 ? 0 : std::min(bytes.size(), static_cast<size_t>(count));
    std::uint16_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= static_cast<std::uint16_t>(bytes[i] << 8);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc & 0x8000) != 0 ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                                      : static_cast<std::uint16_t>(crc << 1);
        }
    }
    return crc;
}

void QXCrcChecker::Crc32::Add(std::span<const std::uint8_t> bytes) {
    // The state stays uncomplemented, since GetValue inverts only its result, so more bytes can
    // follow a read.
    for (const std::uint8_t b : bytes) {
        m_State = kCrc32Table[(m_State ^ b) & 0xFF] ^ (m_State >> 8);
    }
}

} // namespace Module::Utils
