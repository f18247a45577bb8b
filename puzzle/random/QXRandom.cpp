#include "puzzle/random/QXRandom.h"

#include <chrono>
#include <cmath>
#include <ctime>

void QXRandom::Release() {
    m_Generator.reset();
}

void QXRandom::SetSeed(int seed) {
    if (seed == 0) {
        seed = SeedFromClock();
    }
    m_Seed = seed;
    m_Generator.emplace(seed);
}

int QXRandom::NextInt() {
    return m_Generator ? m_Generator->Next() : 0;
}

int QXRandom::Range(int min, int max) {
    if (min >= max || min < 0 || max < 0) {
        return min;
    }
    return min + NextInt() % (max - min);
}

float QXRandom::RangeFloat(float max) {
    const float value = static_cast<float>(NextInt()) * 0x1p-12f * 0x1p-19f * max;
    // The largest draws round up to 2^31 in single precision, which would hand out
    // max itself; callers turn the value into an index, so keep it below max.
    if (max != 0.0f && std::fabs(value) >= std::fabs(max)) {
        return std::nextafter(max, 0.0f);
    }
    return value;
}

int QXRandom::SeedFromClock() {
    using Ticks = std::chrono::duration<long long, std::ratio<1, 10000000>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const long long ticks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() +
                            static_cast<long long>(local.tm_gmtoff) * 10000000LL;
    return static_cast<int>(static_cast<unsigned long long>(ticks) & 0xFFFFu);
}
