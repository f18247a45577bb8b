/*
 * Spreads the seed over 55 table entries, then draws each number as the difference of two entries
 * and writes it back, so every draw feeds later ones.
 */
#include "puzzle/random/QXSubtractiveGenerator.h"

namespace {

// Signed overflow is undefined in C++; unsigned arithmetic wraps the way the
// generator needs and the conversion back is modular since C++20.
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace

QXSubtractiveGenerator::QXSubtractiveGenerator(std::int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so it is replaced before negation. Seeds 5
    // and -5 give the same sequence.
    const std::int32_t magnitude = seed == INT32_MIN ? ms_Big : (seed < 0 ? -seed : seed);
    std::int32_t mj = WrapSub(ms_Seed, magnitude);
    m_Table[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // As 21 and 55 share no factor, the slots 21, 42, 8 and so on cover 1 to 54 once each;
        // slot 0 stays unused.
        const int ii = (21 * i) % 55;
        m_Table[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) {
            mk = WrapAdd(mk, ms_Big);
        }
        mj = m_Table[ii];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            m_Table[i] = WrapSub(m_Table[i], m_Table[1 + (i + 30) % 55]);
            if (m_Table[i] < 0) {
                m_Table[i] = WrapAdd(m_Table[i], ms_Big);
            }
        }
    }
}

std::int32_t QXSubtractiveGenerator::Next() {
    // The first draw uses entries 1 and 22.
    if (++m_Next >= 56) {
        m_Next = 1;
    }
    if (++m_NextP >= 56) {
        m_NextP = 1;
    }
    std::int32_t r = WrapSub(m_Table[m_Next], m_Table[m_NextP]);
    if (r == ms_Big) {
        --r;
    }
    if (r < 0) {
        r = WrapAdd(r, ms_Big);
    }
    m_Table[m_Next] = r;
    return r;
}
