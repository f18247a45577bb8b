#pragma once

#include <cstdint>

namespace synth {

// A fixed-seed generator of our own (splitmix64): the standard library's engines are
// portable, but its distributions are not, and the bytes of every clip must not move.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_State(seed) {}

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    double Range(double low, double high) { return low + (high - low) * Uniform(); }
    // Uniform in [0, count).
    int Below(int count);

private:
    std::uint64_t m_State;
};

} // namespace synth
