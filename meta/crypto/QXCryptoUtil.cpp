/*
 * Wraps AES-CBC and Base64 for text: encryption checks the sizes, enciphers, then encodes, and
 * decryption runs the two steps backwards. The arguments are passed on as views of their bytes,
 * not copies.
 */
#include "meta/crypto/QXCryptoUtil.h"

#include "meta/crypto/QXAesCbc.h"
#include "meta/crypto/QXBase64.h"

#include <cstdint>
#include <span>

namespace {

std::span<const std::uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

std::string SizeError(const char* what, size_t size) {
    std::string message = "Specified ";
    message += what;
    message += " is ";
    message += std::to_string(size);
    message += " bytes; AES-128 needs 16.";
    return message;
}

} // namespace

std::string QXCryptoUtil::Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
    // The key is checked before the IV, so when both are wrong the message names the key: 5 bytes
    // give "Specified key is 5 bytes; AES-128 needs 16."
    if (key.size() != QXAesCbc::KeyBytes) {
        return SizeError("key", key.size());
    }
    if (iv.size() != QXAesCbc::IvBytes) {
        return SizeError("initialization vector", iv.size());
    }
    const auto cipher = QXAesCbc::Encrypt(BytesOf(key), BytesOf(iv), BytesOf(plain));
    if (!cipher) {
        return "Encryption failed.";
    }
    return QXBase64::Encode(*cipher);
}

std::string QXCryptoUtil::Decrypt(std::string_view base64, std::string_view key, std::string_view iv) {
    const auto cipher = QXBase64::Decode(base64);
    if (!cipher) {
        return {};
    }
    // Key and IV sizes are left to QXAesCbc::Decrypt, which returns nothing for a wrong one.
    const auto plain = QXAesCbc::Decrypt(BytesOf(key), BytesOf(iv), *cipher);
    if (!plain) {
        return {};
    }
    return {plain->begin(), plain->end()};
}
