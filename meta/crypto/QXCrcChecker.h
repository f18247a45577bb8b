#pragma once

#include <cstdint>
#include <span>

namespace Module::Utils {

class QXCrcChecker {
public:
    // CRC-16/XMODEM of the first `count` bytes; a count beyond the bytes stops at their end.
    static std::uint16_t Crc16(std::span<const std::uint8_t> bytes, int count);

    // The zlib CRC-32, fed in pieces.
    class Crc32 {
    public:
        void Add(std::span<const std::uint8_t> bytes);
        std::uint32_t GetValue() const { return ~m_State; }

    private:
        std::uint32_t m_State = 0xFFFFFFFFu;
    };
};

} // namespace Module::Utils
