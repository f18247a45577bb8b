#pragma once

#include <cstdint>

namespace eng {

// Random numbers for presentation only (music choice, tilts, fireworks); game
// rules use their own seeded generator. Seeded from the system at start.
class Random {
public:
    // min <= result < max; min when the range is empty.
    static int Range(int min, int max);
    // min <= result <= max.
    static float Range(float min, float max);
    // 0 <= result <= 1.
    static float Value();
    // Makes the sequence repeatable, for tests.
    static void InitState(std::uint32_t seed);
};

} // namespace eng
