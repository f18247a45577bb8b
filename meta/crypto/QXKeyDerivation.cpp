/*
 * Checks the arguments, then has OpenSSL derive a key of the wanted length into a fresh vector,
 * which is handed out only on success.
 */
#include "meta/crypto/QXKeyDerivation.h"

#include <openssl/evp.h>

#include <climits>

std::optional<std::vector<std::uint8_t>>
QXKeyDerivation::Pbkdf2HmacSha1(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt,
                                int iterations, int length) {
    // OpenSSL takes the lengths as int, so larger sizes are refused before the casts below could
    // change them.
    if (iterations <= 0 || length <= 0 || password.size() > static_cast<size_t>(INT_MAX) ||
        salt.size() > static_cast<size_t>(INT_MAX)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> key(static_cast<size_t>(length));
    // OpenSSL wants a pointer even for an empty password or salt.
    static const std::uint8_t kEmpty = 0;
    // kEmpty only supplies a valid address; the length passed with it is 0, so it adds nothing to
    // the key.
    const auto* pass = password.empty() ? &kEmpty : password.data();
    const auto* saltData = salt.empty() ? &kEmpty : salt.data();
    if (PKCS5_PBKDF2_HMAC_SHA1(reinterpret_cast<const char*>(pass), static_cast<int>(password.size()),
                               saltData, static_cast<int>(salt.size()), iterations, length,
                               key.data()) != 1) {
        return std::nullopt;
    }
    return key;
}
