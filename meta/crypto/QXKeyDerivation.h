#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// PBKDF2 with HMAC-SHA1 (RFC 2898), on OpenSSL.
class QXKeyDerivation {
public:
    // Nothing for a non-positive iteration count or length, or when OpenSSL fails.
    static std::optional<std::vector<std::uint8_t>> Pbkdf2HmacSha1(std::span<const std::uint8_t> password,
                                                                   std::span<const std::uint8_t> salt,
                                                                   int iterations, int length);
};
