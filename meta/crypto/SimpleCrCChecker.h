#pragma once

#include <cstdint>
#include <span>

class SimpleCrCChecker {
public:
    // The sum of the bytes modulo 0x7FFFFFFF.
    static std::int32_t ByteSum(std::span<const std::uint8_t> bytes);
    static std::uint16_t Crc16(std::span<const std::uint8_t> bytes, int count);
};
