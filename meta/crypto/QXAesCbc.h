#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// AES-128 in CBC mode with PKCS7 padding, on OpenSSL. OpenSSL reads as many key
// and IV bytes as the cipher wants whatever the buffer holds, so the sizes are
// checked here: anything but 16 bytes each gives nothing.
class QXAesCbc {
public:
    static constexpr size_t KeyBytes = 16;
    static constexpr size_t IvBytes = 16;

    static std::optional<std::vector<std::uint8_t>> Encrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> plain);
    // Nothing for a cipher text that is not whole blocks or whose padding is wrong.
    static std::optional<std::vector<std::uint8_t>> Decrypt(std::span<const std::uint8_t> key,
                                                            std::span<const std::uint8_t> iv,
                                                            std::span<const std::uint8_t> cipher);
};
