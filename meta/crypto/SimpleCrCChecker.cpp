/*
 * Offers a byte sum and a 16-bit CRC, the latter passed straight to QXCrcChecker.
 */
#include "meta/crypto/SimpleCrCChecker.h"

#include "meta/crypto/QXCrcChecker.h"

std::int32_t SimpleCrCChecker::ByteSum(std::span<const std::uint8_t> bytes) {
    std::uint64_t sum = 0;
    for (const std::uint8_t b : bytes) {
        sum += b;
    }
    // The remainder is at most 0x7FFFFFFE, so it fits std::int32_t; a sum of 0x7FFFFFFF gives 0.
    return static_cast<std::int32_t>(sum % 0x7FFFFFFFu);
}

std::uint16_t SimpleCrCChecker::Crc16(std::span<const std::uint8_t> bytes, int count) {
    return Module::Utils::QXCrcChecker::Crc16(bytes, count);
}
