/*
 * Encrypts bytes under a passphrase in 32-byte CBC blocks, and separately offers a reversible XOR
 * pass and random bytes. Encrypt draws a fresh salt and IV, derives the key from passphrase and
 * salt, and puts both in front of the cipher text. Decrypt takes them from there and derives the
 * same key, so the passphrase is all it needs besides the bytes.
 */
#include "meta/crypto/SimpleEncoder.h"

#include "meta/crypto/QXKeyDerivation.h"
#include "meta/crypto/QXRijndael.h"

#include <openssl/rand.h>

namespace {

constexpr size_t kBlock = 32;

std::optional<QXRijndael> CipherFor(std::string_view passphrase, std::span<const std::uint8_t> salt) {
    const auto* pass = reinterpret_cast<const std::uint8_t*>(passphrase.data());
    const auto key = QXKeyDerivation::Pbkdf2HmacSha1({pass, passphrase.size()}, salt, 1, 32);
    if (!key) {
        return std::nullopt;
    }
    return QXRijndael::Create(*key, kBlock);
}

} // namespace

std::span<std::uint8_t> SimpleEncoder::XorTransform(std::span<std::uint8_t> bytes, std::int32_t key) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        // 64-bit so that i + 1 never overflows and key % (i + 1) keeps the key's sign.
        const std::int64_t remainder = static_cast<std::int64_t>(key) % (static_cast<std::int64_t>(i) + 1);
        // The mask takes the low byte of a negative remainder too: key = -7 at i = 2 gives -7 % 3
        // = -1, so the byte is XORed with 0xFF.
        bytes[i] ^= static_cast<std::uint8_t>(remainder & 0xFF);
    }
    return bytes;
}

std::optional<std::array<std::uint8_t, 32>> SimpleEncoder::RandomBytes32() {
    std::array<std::uint8_t, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        return std::nullopt;
    }
    return bytes;
}

std::vector<std::uint8_t> SimpleEncoder::Encrypt(std::span<const std::uint8_t> plain,
                                                 std::string_view passphrase) {
    const auto salt = RandomBytes32();
    const auto iv = RandomBytes32();
    if (!salt || !iv) {
        return {};
    }
    const std::optional<QXRijndael> cipher = CipherFor(passphrase, *salt);
    if (!cipher) {
        return {};
    }
    std::vector<std::uint8_t> out(salt->begin(), salt->end());
    out.insert(out.end(), iv->begin(), iv->end());
    // Ranges from 1 to 32: 32 plain bytes get a whole extra block, so the last byte always tells
    // the padding length, and the output is 64 + 64 = 128 bytes.
    const size_t padding = kBlock - plain.size() % kBlock;
    std::vector<std::uint8_t> padded(plain.begin(), plain.end());
    padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));

    std::array<std::uint8_t, kBlock> chain = *iv;
    for (size_t at = 0; at < padded.size(); at += kBlock) {
        // chain holds the previous cipher block, at first the IV; XORing the plain block in and
        // encrypting in place leaves the next one.
        for (size_t i = 0; i < kBlock; ++i) {
            chain[i] ^= padded[at + i];
        }
        cipher->EncryptBlock(chain.data(), chain.data());
        out.insert(out.end(), chain.begin(), chain.end());
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> SimpleEncoder::Decrypt(std::span<const std::uint8_t> bytes,
                                                                std::string_view passphrase) {
    // Salt, IV and one padded block are the least Encrypt produces, 96 bytes; this also guarantees
    // that plain.back() below has a byte to read.
    if (bytes.size() < 3 * kBlock || bytes.size() % kBlock != 0) {
        return std::nullopt;
    }
    const auto salt = bytes.subspan(0, kBlock);
    const auto iv = bytes.subspan(kBlock, kBlock);
    const auto body = bytes.subspan(2 * kBlock);
    const std::optional<QXRijndael> cipher = CipherFor(passphrase, salt);
    if (!cipher) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> plain(body.size());
    const std::uint8_t* previous = iv.data();
    for (size_t at = 0; at < body.size(); at += kBlock) {
        cipher->DecryptBlock(body.data() + at, plain.data() + at);
        for (size_t i = 0; i < kBlock; ++i) {
            plain[at + i] ^= previous[i];
        }
        // Chaining runs over cipher blocks, so previous points into body, which decryption leaves
        // untouched.
        previous = body.data() + at;
    }
    const size_t padding = plain.back();
    // This bound keeps plain.size() - padding from wrapping below, as plain holds at least kBlock
    // bytes.
    if (padding == 0 || padding > kBlock) {
        return std::nullopt;
    }
    for (size_t i = plain.size() - padding; i < plain.size(); ++i) {
        if (plain[i] != padding) {
            return std::nullopt;
        }
    }
    plain.resize(plain.size() - padding);
    return plain;
}
