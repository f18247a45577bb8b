#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The Rijndael block cipher with any of its block and key sizes (16, 24 or 32 bytes
// each). OpenSSL only offers the 16-byte block that became AES; the passphrase
// encryptor needs the 32-byte block.
class QXRijndael {
public:
    static constexpr size_t MaxBlockBytes = 32;

    // Nothing when the key or block size is not one Rijndael defines.
    static std::optional<QXRijndael> Create(std::span<const std::uint8_t> key, size_t blockBytes);

    size_t BlockBytes() const { return static_cast<size_t>(m_Nb) * 4; }

    // `in` and `out` hold BlockBytes() bytes each and may be the same buffer.
    void EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

private:
    QXRijndael() = default;
    void AddRoundKey(std::uint8_t* state, int round) const;

    int m_Nb = 0;
    int m_Nr = 0;
    // Round keys as bytes, one block's worth per round, in state order.
    std::array<std::uint8_t, MaxBlockBytes * 15> m_RoundKeys{};
};
