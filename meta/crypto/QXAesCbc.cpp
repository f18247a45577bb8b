/*
 * Encrypts and decrypts byte spans with AES-128 in CBC mode through OpenSSL. Both public methods
 * go through Run and differ only in the direction flag; a failure at any step gives an empty
 * optional, never partial output.
 */
#include "meta/crypto/QXAesCbc.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

std::optional<std::vector<std::uint8_t>> Run(bool encrypt, std::span<const std::uint8_t> key,
                                             std::span<const std::uint8_t> iv,
                                             std::span<const std::uint8_t> input) {
    // OpenSSL reads the key and IV through bare pointers, so their sizes are checked first. The
    // input limit keeps the length within the int that EVP takes.
    if (key.size() != QXAesCbc::KeyBytes || iv.size() != QXAesCbc::IvBytes ||
        input.size() > static_cast<size_t>(INT_MAX) - 32) {
        return std::nullopt;
    }
    const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        return std::nullopt;
    }
    // Padding adds up to one 16-byte block: 16 plain bytes become 32, and empty input becomes 16.
    std::vector<std::uint8_t> output(input.size() + 32);
    int written = 0;
    int last = 0;
    // When decrypting, the final call checks the padding, so a wrong length or bad padding fails
    // here.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<size_t>(written + last));
    return output;
}

} // namespace

std::optional<std::vector<std::uint8_t>> QXAesCbc::Encrypt(std::span<const std::uint8_t> key,
                                                           std::span<const std::uint8_t> iv,
                                                           std::span<const std::uint8_t> plain) {
    return Run(true, key, iv, plain);
}

std::optional<std::vector<std::uint8_t>> QXAesCbc::Decrypt(std::span<const std::uint8_t> key,
                                                           std::span<const std::uint8_t> iv,
                                                           std::span<const std::uint8_t> cipher) {
    return Run(false, key, iv, cipher);
}
