#pragma once

#include <cstdint>

namespace stagegen {

// The generator's own random numbers (SplitMix64): the same stages on every
// machine and library, unlike the distributions of <random>.
class StageRandom {
public:
    explicit StageRandom(uint64_t seed) : m_State(seed) {}

    uint64_t Next() {
        uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // From 0 to count - 1; count must be positive.
    int Below(int count) { return static_cast<int>(Next() % static_cast<uint64_t>(count)); }

private:
    uint64_t m_State;
};

} // namespace stagegen
