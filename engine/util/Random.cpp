/*
 * Draws share one generator, created on first use, so one caller's draw shifts what later callers
 * get.
 */
#include "engine/util/Random.h"

#include <random>

namespace eng {
namespace {

std::mt19937& Engine() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

} // namespace

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // The distribution includes both ends, hence max - 1, which cannot overflow because max > min
    // here.
    return std::uniform_int_distribution<int>(min, max - 1)(Engine());
}

float Random::Range(float min, float max) {
    // Written negated so that a NaN bound also returns min.
    if (!(max > min)) {
        return min;
    }
    return min + (max - min) * Value();
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
    return static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1u);
}

void Random::InitState(std::uint32_t seed) {
    Engine().seed(seed);
}

} // namespace eng
