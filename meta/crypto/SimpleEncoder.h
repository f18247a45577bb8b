#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class SimpleEncoder {
public:
    // Byte i is XORed with the low eight bits of key % (i + 1), the remainder taking
    // the key's sign. Its own inverse; byte 0 never changes.
    static std::span<std::uint8_t> XorTransform(std::span<std::uint8_t> bytes, std::int32_t key);

    // Nothing when the source fails: predictable bytes would make salt and IV worthless.
    static std::optional<std::array<std::uint8_t, 32>> RandomBytes32();

    // Salt (32 bytes), IV (32 bytes), then Rijndael with a 256-bit block and a key of
    // one PBKDF2-HMAC-SHA1 round over passphrase and salt, CBC, PKCS7.
    // Empty when no random bytes or key could be had.
    static std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> plain,
                                             std::string_view passphrase);
    // Nothing when the bytes are too short, not whole blocks, or their padding is wrong.
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> bytes,
                                                            std::string_view passphrase);
};
