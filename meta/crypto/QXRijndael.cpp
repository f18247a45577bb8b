/*
 * Implements Rijndael on a byte state laid out column by column, four bytes each, with 4, 6 or 8
 * columns. Create expands the key into an initial round key and one per round; EncryptBlock walks
 * them forwards and DecryptBlock backwards, both using the shared S-box tables. The block
 * functions only read the cipher object, so one object serves many blocks, and chaining and
 * padding are up to the caller.
 */
#include "meta/crypto/QXRijndael.h"

#include <cstring>

namespace {

struct Tables {
    std::array<std::uint8_t, 256> m_Sbox{};
    std::array<std::uint8_t, 256> m_InvSbox{};
};

// Doubles in GF(2^8): a bit shifted out at the top is folded back with 0x1B, so 0x80 becomes 0x1B.
constexpr std::uint8_t Xtime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) != 0 ? 0x1B : 0x00));
}

// Doubles a once per bit of b and XORs together the values whose bit is set: 0x57 times 0x13 is
// 0x57 ^ 0xAE ^ 0x07 = 0xFE.
constexpr std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if ((b & 1) != 0) {
            product ^= a;
        }
        a = Xtime(a);
        b >>= 1;
    }
    return product;
}

// The S-box is the multiplicative inverse in GF(2^8) followed by the cipher's
// affine map; computing it avoids a hand-copied table.
constexpr Tables MakeTables() {
    Tables t;
    for (int x = 0; x < 256; ++x) {
        std::uint8_t inverse = 0;
        // Zero has no inverse, so the loop is skipped for it and its S-box entry becomes 0x63.
        for (int y = 1; y < 256 && x != 0; ++y) {
            if (Mul(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
                inverse = static_cast<std::uint8_t>(y);
                break;
            }
        }
        std::uint8_t s = inverse;
        std::uint8_t rotated = inverse;
        // The affine map XORs the inverse with its four left rotations, then with 0x63. For x = 1
        // that is 0x01 ^ 0x02 ^ 0x04 ^ 0x08 ^ 0x10 = 0x1F, and 0x1F ^ 0x63 = 0x7C.
        for (int i = 0; i < 4; ++i) {
            rotated = static_cast<std::uint8_t>((rotated << 1) | (rotated >> 7));
            s ^= rotated;
        }
        s ^= 0x63;
        t.m_Sbox[static_cast<size_t>(x)] = s;
        t.m_InvSbox[s] = static_cast<std::uint8_t>(x);
    }
    return t;
}

const Tables& TheTables() {
    static const Tables tables = MakeTables();
    return tables;
}

// Row shifts by block size: 4 and 6 columns shift by 1, 2, 3; 8 columns by 1, 3, 4.
int Shift(int nb, int row) {
    static constexpr int kShifts8[4] = {0, 1, 3, 4};
    return nb == 8 ? kShifts8[row] : row;
}

void SubBytes(std::uint8_t* state, int bytes, const std::array<std::uint8_t, 256>& box) {
    for (int i = 0; i < bytes; ++i) {
        state[i] = box[state[i]];
    }
}

void ShiftRows(std::uint8_t* state, int nb, bool inverse) {
    // Rows are read from a copy, since writing in place would overwrite bytes still to be moved.
    std::uint8_t copy[QXRijndael::MaxBlockBytes];
    std::memcpy(copy, state, static_cast<size_t>(nb) * 4);
    for (int row = 1; row < 4; ++row) {
        const int shift = Shift(nb, row);
        for (int col = 0; col < nb; ++col) {
            // Adding nb keeps the left operand of % from going negative. With nb = 8 and row 2 the
            // shift is 3: column 0 takes from column 3, and in the inverse column 3 takes from
            // column 0.
            const int from = inverse ? (col - shift + nb) % nb : (col + shift) % nb;
            state[col * 4 + row] = copy[from * 4 + row];
        }
    }
}

void MixColumns(std::uint8_t* state, int nb, bool inverse) {
    // Factors for the byte's own row and the three after it, wrapping round; the inverse set
    // undoes the forward one.
    const std::uint8_t c[4] = {
        static_cast<std::uint8_t>(inverse ? 0x0E : 0x02), static_cast<std::uint8_t>(inverse ? 0x0B : 0x03),
        static_cast<std::uint8_t>(inverse ? 0x0D : 0x01), static_cast<std::uint8_t>(inverse ? 0x09 : 0x01)};
    for (int col = 0; col < nb; ++col) {
        std::uint8_t* a = state + col * 4;
        const std::uint8_t s[4] = {a[0], a[1], a[2], a[3]};
        for (int row = 0; row < 4; ++row) {
            a[row] = static_cast<std::uint8_t>(Mul(s[row], c[0]) ^ Mul(s[(row + 1) % 4], c[1]) ^
                                               Mul(s[(row + 2) % 4], c[2]) ^ Mul(s[(row + 3) % 4], c[3]));
        }
    }
}

} // namespace

std::optional<QXRijndael> QXRijndael::Create(std::span<const std::uint8_t> key, size_t blockBytes) {
    const auto validSize = [](size_t n) { return n == 16 || n == 24 || n == 32; };
    if (!validSize(key.size()) || !validSize(blockBytes)) {
        return std::nullopt;
    }
    QXRijndael cipher;
    const int nk = static_cast<int>(key.size() / 4);
    cipher.m_Nb = static_cast<int>(blockBytes / 4);
    // The longer of key and block sets the rounds: 32 bytes each give 8 + 6 = 14, hence 8 * 15 =
    // 120 words or 480 bytes, exactly the size of m_RoundKeys.
    cipher.m_Nr = (nk > cipher.m_Nb ? nk : cipher.m_Nb) + 6;

    const auto& sbox = TheTables().m_Sbox;
    const int words = cipher.m_Nb * (cipher.m_Nr + 1);
    std::uint8_t* w = cipher.m_RoundKeys.data();
    std::memcpy(w, key.data(), key.size());
    std::uint8_t rcon = 1;
    for (int i = nk; i < words; ++i) {
        std::uint8_t temp[4] = {w[(i - 1) * 4], w[(i - 1) * 4 + 1], w[(i - 1) * 4 + 2], w[(i - 1) * 4 + 3]};
        // Every nk-th word is rotated by a byte, substituted and mixed with rcon; a 32-byte key
        // also substitutes the word halfway between.
        if (i % nk == 0) {
            const std::uint8_t first = temp[0];
            temp[0] = static_cast<std::uint8_t>(sbox[temp[1]] ^ rcon);
            temp[1] = sbox[temp[2]];
            temp[2] = sbox[temp[3]];
            temp[3] = sbox[first];
            rcon = Xtime(rcon);
        } else if (nk > 6 && i % nk == 4) {
            for (std::uint8_t& b : temp) {
                b = sbox[b];
            }
        }
        for (int j = 0; j < 4; ++j) {
            w[i * 4 + j] = static_cast<std::uint8_t>(w[(i - nk) * 4 + j] ^ temp[j]);
        }
    }
    return cipher;
}

void QXRijndael::AddRoundKey(std::uint8_t* state, int round) const {
    const std::uint8_t* k = m_RoundKeys.data() + static_cast<size_t>(round) * BlockBytes();
    for (size_t i = 0; i < BlockBytes(); ++i) {
        state[i] ^= k[i];
    }
}

void QXRijndael::EncryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const auto& sbox = TheTables().m_Sbox;
    const int bytes = m_Nb * 4;
    std::memmove(out, in, static_cast<size_t>(bytes));
    AddRoundKey(out, 0);
    for (int round = 1; round <= m_Nr; ++round) {
        SubBytes(out, bytes, sbox);
        ShiftRows(out, m_Nb, false);
        if (round != m_Nr) {
            MixColumns(out, m_Nb, false);
        }
        AddRoundKey(out, round);
    }
}

void QXRijndael::DecryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    const auto& invSbox = TheTables().m_InvSbox;
    const int bytes = m_Nb * 4;
    std::memmove(out, in, static_cast<size_t>(bytes));
    AddRoundKey(out, m_Nr);
    // Undoes EncryptBlock step by step, last step first. The round key comes off before the
    // columns are unmixed because the keys are stored as encryption uses them; at round 0 there is
    // no mixing to undo.
    for (int round = m_Nr - 1; round >= 0; --round) {
        ShiftRows(out, m_Nb, true);
        SubBytes(out, bytes, invSbox);
        AddRoundKey(out, round);
        if (round != 0) {
            MixColumns(out, m_Nb, true);
        }
    }
}
