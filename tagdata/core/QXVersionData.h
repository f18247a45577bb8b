#pragma once

#include <cstdint>

namespace QXTag {

// A data-set version: Major in byte 0, Minor in byte 1, Number in bytes 2-3.
class QXVersionData {
public:
    uint32_t UID = 0;

    uint8_t Major() const { return static_cast<uint8_t>(UID & 0xFF); }
    uint8_t Minor() const { return static_cast<uint8_t>((UID >> 8) & 0xFF); }
    uint16_t Number() const { return static_cast<uint16_t>(UID >> 16); }
    void SetMinor(uint8_t minor) { UID = (UID & ~0xFF00u) | (static_cast<uint32_t>(minor) << 8); }

    static constexpr uint32_t MakeVersion(uint8_t major, uint8_t minor, uint16_t number) {
        return major + minor * 256u + number * 65536u;
    }
};

} // namespace QXTag
