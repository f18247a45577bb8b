/*
 * Checks block ciphers, key derivation, Base64, an XOR transform and checksums. Where a standard
 * exists, published vectors pin the exact bytes; the passphrase encryption differs on each call,
 * so it is checked by length, round trip and refusal. FromHex and FromText turn literals into
 * Bytes, the form the byte-level functions work on. Those functions answer bad input with an empty
 * optional, whereas QXCryptoUtil works on strings and answers with a message or an empty string.
 */
#include "meta/crypto/QXAesCbc.h"
#include "meta/crypto/QXBase64.h"
#include "meta/crypto/QXCrcChecker.h"
#include "meta/crypto/QXCryptoUtil.h"
#include "meta/crypto/QXKeyDerivation.h"
#include "meta/crypto/QXRijndael.h"
#include "meta/crypto/SimpleCrCChecker.h"
#include "meta/crypto/SimpleEncoder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads two digits per byte, so "2b" becomes 43. The loop condition leaves out a lone last digit
// and handles an empty text, and std::stoi throws on a pair that does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// A std::string argument keeps its embedded zero bytes, while a plain literal ends at its first
// one.
Bytes FromText(std::string_view text) {
    return {text.begin(), text.end()};
}

// The text lengths carry the sizes: 32, 48 or 64 hex digits of key are 128, 192 or 256 bits, and a
// plain text of 64 digits asks for the 32-byte block. Plain and cipher texts are equally long.
struct BlockVector {
    const char* m_Key;
    const char* m_Plain;
    const char* m_Cipher;
};

// FIPS-197 appendices B and C for the 16-byte block, and the Rijndael authors'
// example vectors for the 32-byte block with 128-, 192- and 256-bit keys.
const BlockVector kRijndaelVectors[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e0370734",
     "3925841d02dc09fbdc118597196a0b32"},
    {"000102030405060708090a0b0c0d0e0f", "00112233445566778899aabbccddeeff",
     "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {"000102030405060708090a0b0c0d0e0f1011121314151617", "00112233445566778899aabbccddeeff",
     "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {"000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", "00112233445566778899aabbccddeeff",
     "8ea2b7ca516745bfeafc49904b496089"},
    {"2b7e151628aed2a6abf7158809cf4f3c", "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da5",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
    {"2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe",
     "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8",
     "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
};

TEST(RijndaelTest, PublishedVectorsEncryptAndDecrypt) {
    for (const BlockVector& v : kRijndaelVectors) {
        SCOPED_TRACE(v.m_Cipher);
        const Bytes plain = FromHex(v.m_Plain);
        const auto cipher = QXRijndael::Create(FromHex(v.m_Key), plain.size());
        ASSERT_TRUE(cipher.has_value());
        Bytes block = plain;
        // Input and output are the same buffer, so this also checks that a block can be
        // transformed in place. The decryption below then starts from the encrypted bytes.
        cipher->EncryptBlock(block.data(), block.data());
        EXPECT_EQ(block, FromHex(v.m_Cipher));
        cipher->DecryptBlock(block.data(), block.data());
        EXPECT_EQ(block, plain);
    }
}

TEST(RijndaelTest, SizesOutsideTheCipherAreRefused) {
    // Each call breaks one size while the other is valid: keys of 15, 33 and 0 bytes, and a block
    // of 20.
    EXPECT_FALSE(QXRijndael::Create(Bytes(15), 32).has_value());
    EXPECT_FALSE(QXRijndael::Create(Bytes(33), 32).has_value());
    EXPECT_FALSE(QXRijndael::Create(Bytes(32), 20).has_value());
    EXPECT_FALSE(QXRijndael::Create(Bytes(), 16).has_value());
}

TEST(AesCbcTest, NistCbcAes128Vectors) {
    // SP 800-38A F.2.1 / F.2.2; PKCS7 adds one whole block after the four given ones.
    const Bytes key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710");
    const Bytes expected = FromHex("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                   "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    const auto cipher = QXAesCbc::Encrypt(key, iv, plain);
    ASSERT_TRUE(cipher.has_value());
    // The plain text is 64 bytes, a multiple of 16, and still grows to 80, since PKCS7 always adds
    // at least one byte of padding.
    ASSERT_EQ(cipher->size(), plain.size() + 16);
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 64), expected);
    EXPECT_EQ(QXAesCbc::Decrypt(key, iv, *cipher), plain);

    // Key and IV sizes are checked before OpenSSL reads past a short buffer.
    EXPECT_FALSE(QXAesCbc::Encrypt(Bytes(15), iv, plain).has_value());
    EXPECT_FALSE(QXAesCbc::Encrypt(key, Bytes(17), plain).has_value());
    // Without the padding block the plain text ends in 0x37 0x10. The last byte reads as 16 bytes
    // of padding, but the one before it does not match, so the check has to cover more than the
    // last byte.
    EXPECT_FALSE(QXAesCbc::Decrypt(key, iv, expected).has_value()) << "no padding block";
}

TEST(KeyDerivationTest, Rfc6070Vectors) {
    struct Case {
        // Password and salt are std::string because the last case has a zero byte inside each; the
        // explicit lengths 9 and 5 keep what follows it.
        std::string m_Password;
        std::string m_Salt;
        int m_Iterations;
        const char* m_Key;
    };
    const Case cases[] = {
        {"password", "salt", 1, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
        {"password", "salt", 2, "ea600e44311f192490414fa62d3027f05da0c066"},
        {"password", "salt", 4096, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
        {std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, "56fa6aa75548099dcc37d7f03425e0c3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Key);
        // The expected key also sets the length asked for. SHA-1 yields 20 bytes a block, so the
        // 25-byte case needs a second block cut short, and the 16-byte case cuts the first.
        const Bytes expected = FromHex(c.m_Key);
        EXPECT_EQ(QXKeyDerivation::Pbkdf2HmacSha1(FromText(c.m_Password), FromText(c.m_Salt), c.m_Iterations,
                                                  static_cast<int>(expected.size())),
                  expected);
    }
    EXPECT_FALSE(QXKeyDerivation::Pbkdf2HmacSha1(FromText("p"), FromText("s"), 0, 20).has_value());
}

TEST(Base64Test, RoundTripsAndRejectsMalformedText) {
    // One byte left over after the groups of three gives two padding signs, two bytes give one,
    // and whole groups give none.
    const std::pair<const char*, const char*> known[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : known) {
        EXPECT_EQ(QXBase64::Encode(FromText(plain)), encoded);
        // Decoding an empty text succeeds with no bytes, which differs from the empty optional of
        // a malformed one.
        EXPECT_EQ(QXBase64::Decode(encoded), FromText(plain));
    }
    // The texts cover too little and too much padding, a group with a single symbol, a space, a
    // line end, padding at the front, data after padding and a character outside the alphabet.
    for (const char* bad : {"Zg=", "Zg===", "Z===", "Zm 9", "Zm9v\n", "=Zm9", "Zg=a", "Zm9*"}) {
        EXPECT_FALSE(QXBase64::Decode(bad).has_value()) << bad;
    }
}

TEST(CryptoUtilTest, TextRoundTripAndFailures) {
    const std::string key = "0123456789abcdef";
    const std::string iv = "fedcba9876543210";
    // The three escaped bytes form one UTF-8 character, so bytes above 0x7F are covered too. The
    // space after \x9C ends the escape, which would otherwise take in any hex digit that followed.
    const std::string plain = "receipt \xED\x95\x9C text";
    const std::string cipher = QXCryptoUtil::Encrypt(plain, key, iv);
    ASSERT_TRUE(QXBase64::Decode(cipher).has_value());
    EXPECT_EQ(cipher.size() % 4, 0u);
    EXPECT_EQ(QXCryptoUtil::Decrypt(cipher, key, iv), plain);

    // A 15-byte key or IV gives an error message, not Base64 of anything.
    for (const auto& [k, v] : {std::pair{key.substr(1), iv}, std::pair{key, iv + "x"}}) {
        // Dropping one character leaves a 15-byte key, and the extra one makes a 17-byte IV. The
        // message has to name the required 16.
        const std::string message = QXCryptoUtil::Encrypt(plain, k, v);
        EXPECT_FALSE(message.empty());
        EXPECT_NE(message.find("16"), std::string::npos) << message;
        EXPECT_EQ(QXCryptoUtil::Decrypt(cipher, k, v), "");
    }
    EXPECT_EQ(QXCryptoUtil::Decrypt("not base64!", key, iv), "");
    // Cutting one whole group of four keeps the Base64 valid but removes three bytes. The 16-byte
    // plain text encrypts to 32 bytes, so 29 are left, which is no whole number of blocks.
    EXPECT_EQ(QXCryptoUtil::Decrypt(cipher.substr(4), key, iv), "");
}

TEST(SimpleEncoderTest, XorTransformFollowsSignedRemainder) {
    Bytes zeros(8, 0);
    const auto returned = SimpleEncoder::XorTransform(zeros, 7);
    EXPECT_EQ(returned.data(), zeros.data());
    // Zeros expose the mask itself: byte i is XORed with key % (i + 1), so for 7 index 3 gets 7 %
    // 4 = 3 and index 6 gets 7 % 7 = 0.
    EXPECT_EQ(zeros, (Bytes{0, 1, 1, 3, 2, 1, 0, 7}));
    Bytes negative(8, 0);
    SimpleEncoder::XorTransform(negative, -7);
    // In C++ the remainder takes the sign of the key: -7 % 4 is -3, whose low byte is 0xFD.
    EXPECT_EQ(negative, (Bytes{0, 0xFF, 0xFF, 0xFD, 0xFE, 0xFF, 0, 0xF9}));

    const Bytes original = FromText("{\"NeedSyncState\":1,\"UserID\":\"guest12345\"}");
    for (const std::int32_t key : {0, 1, -1, 7, 255, 1234567, -300, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(key);
        Bytes data = original;
        SimpleEncoder::XorTransform(data, key);
        // The first byte stays as it is under any key, because a remainder by 1 is 0. Applying the
        // same mask twice cancels it, so one function both encodes and decodes.
        EXPECT_EQ(data[0], original[0]);
        SimpleEncoder::XorTransform(data, key);
        EXPECT_EQ(data, original);
    }
}

TEST(SimpleEncoderTest, PassphraseEncryptionRoundTripsWithFreshSaltAndIv) {
    for (const size_t size : {size_t{0}, size_t{1}, size_t{31}, size_t{32}, size_t{100}}) {
        SCOPED_TRACE(size);
        Bytes plain(size);
        for (size_t i = 0; i < size; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 13);
        }
        const Bytes first = SimpleEncoder::Encrypt(plain, "secret phrase");
        const Bytes second = SimpleEncoder::Encrypt(plain, "secret phrase");
        // There are 64 bytes in front of the cipher text, which is padded to whole 32-byte blocks
        // with at least one byte added: sizes 0 and 31 give 96 bytes, 32 gives 128 and 100 gives
        // 192.
        EXPECT_EQ(first.size(), 64 + (size / 32 + 1) * 32);
        EXPECT_NE(first, second);
        EXPECT_EQ(SimpleEncoder::Decrypt(first, "secret phrase"), plain);
        EXPECT_EQ(SimpleEncoder::Decrypt(second, "secret phrase"), plain);
        const auto wrong = SimpleEncoder::Decrypt(first, "other phrase");
        // A wrong phrase can by chance produce valid padding, so a result is allowed as long as it
        // is not the plain text.
        EXPECT_TRUE(!wrong.has_value() || *wrong != plain);
    }
    const Bytes good = SimpleEncoder::Encrypt(FromText("x"), "p");
    // One byte less leaves a partial block, and 64 bytes leave no cipher block at all; both are
    // refused, as is empty input.
    EXPECT_FALSE(SimpleEncoder::Decrypt(Bytes(good.begin(), good.end() - 1), "p").has_value());
    EXPECT_FALSE(SimpleEncoder::Decrypt(Bytes(good.begin(), good.begin() + 64), "p").has_value());
    EXPECT_FALSE(SimpleEncoder::Decrypt({}, "p").has_value());
}

TEST(ChecksumTest, KnownValues) {
    const Bytes digits = FromText("123456789");
    EXPECT_EQ(SimpleCrCChecker::ByteSum(FromText("abc")), 294);
    EXPECT_EQ(SimpleCrCChecker::ByteSum({}), 0);
    // 1000 * 255 = 255000 is more than 16 bits can hold, so the sum must not wrap at that width.
    EXPECT_EQ(SimpleCrCChecker::ByteSum(Bytes(1000, 0xFF)), 255000);
    // 0x31C3 is the well-known check value of the CCITT polynomial with a zero start value for
    // these nine digits.
    EXPECT_EQ(SimpleCrCChecker::Crc16(digits, 9), 0x31C3);
    EXPECT_EQ(Module::Utils::QXCrcChecker::Crc16(digits, 9), 0x31C3);
    // A count past the bytes stops at their end instead of reading beyond them.
    EXPECT_EQ(Module::Utils::QXCrcChecker::Crc16(digits, 1000), 0x31C3);
    EXPECT_EQ(Module::Utils::QXCrcChecker::Crc16(digits, 0), 0);
    EXPECT_EQ(Module::Utils::QXCrcChecker::Crc16(digits, -4), 0);
    EXPECT_NE(Module::Utils::QXCrcChecker::Crc16(digits, 8), 0x31C3);

    Module::Utils::QXCrcChecker::Crc32 whole;
    whole.Add(digits);
    EXPECT_EQ(whole.GetValue(), 0xCBF43926u);
    // Feeding the digits in pieces, with an empty one between them, must give the same value as
    // one call, so Add has to carry its state on.
    Module::Utils::QXCrcChecker::Crc32 pieces;
    pieces.Add(FromText("1234"));
    pieces.Add({});
    pieces.Add(FromText("56789"));
    EXPECT_EQ(pieces.GetValue(), 0xCBF43926u);
    EXPECT_EQ(Module::Utils::QXCrcChecker::Crc32().GetValue(), 0u);
}

} // namespace
