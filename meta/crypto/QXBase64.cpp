/*
 * Converts between bytes and padded Base64 through OpenSSL's block functions, which work with int
 * lengths. Both directions bound the input first, allocate for the largest result and trim to the
 * real length.
 */
#include "meta/crypto/QXBase64.h"

#include <openssl/evp.h>

#include <climits>

std::string QXBase64::Encode(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(INT_MAX) / 4 * 3) {
        return {};
    }
    // Each started group of 3 bytes becomes 4 characters, and one more holds the NUL that
    // EVP_EncodeBlock appends: 5 bytes need 4 * 2 + 1 = 9, and the resize to n = 8 drops the NUL.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                  static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(n));
    return text;
}

std::optional<std::vector<std::uint8_t>> QXBase64::Decode(std::string_view text) {
    if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(INT_MAX)) {
        return std::nullopt;
    }
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    // OpenSSL's block decoder skips blanks and stops at '=' silently; neither is Base64 here.
    for (size_t i = 0; i < text.size() - padding; ++i) {
        const char c = text[i];
        const bool valid = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '+' || c == '/';
        if (!valid) {
            return std::nullopt;
        }
    }
    std::vector<std::uint8_t> bytes(text.size() / 4 * 3);
    const int n = EVP_DecodeBlock(bytes.data(), reinterpret_cast<const unsigned char*>(text.data()),
                                  static_cast<int>(text.size()));
    if (n < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock counts 3 bytes for every 4 characters, padding included: "TQ==" gives n = 3,
    // and taking off 2 leaves the one real byte.
    bytes.resize(static_cast<size_t>(n) - padding);
    return bytes;
}
