#pragma once

#include <array>
#include <cstdint>

// The subtractive lagged generator behind every stage layout. Layouts must come
// out identical on every device and build, so the arithmetic is fixed to 32-bit
// two's complement: seeds of large magnitude wrap during seeding, the same way
// everywhere, instead of overflowing.
class QXSubtractiveGenerator {
public:
    explicit QXSubtractiveGenerator(std::int32_t seed);

    // 0 ... 2147483646.
    std::int32_t Next();

private:
    static constexpr std::int32_t ms_Big = 2147483647;
    static constexpr std::int32_t ms_Seed = 161803398;

    std::array<std::int32_t, 56> m_Table{};
    int m_Next = 0;
    int m_NextP = 21;
};
