/*
 * Steps a 64-bit counter by a constant and scrambles it into each draw, so equal seeds give equal
 * sequences.
 */
#include "tools/synth/core/Rng.h"

namespace synth {

std::uint64_t Rng::Next() {
    m_State += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = m_State;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::Uniform() {
    // The top 53 bits divided by 2^53 stay below 1.
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

int Rng::Below(int count) {
    return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(count));
}

} // namespace synth
