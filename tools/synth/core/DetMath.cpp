/*
 * Computes sine and exponential by shrinking the argument to a small range and summing a fixed
 * number of series terms. SinCycles interpolates in a table filled once from Sin, and the note and
 * fade helpers build on these.
 */
#include "tools/synth/core/DetMath.h"

#include <array>
#include <cmath>

namespace synth {

namespace {

constexpr int kTableSize = 4096;

// The extra last entry is the full turn, so interpolating from entry 4095 has a right-hand
// neighbour.
const std::array<double, kTableSize + 1>& SineTable() {
    static const auto table = [] {
        std::array<double, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) {
            t[i] = Sin(2.0 * kPi * i / kTableSize);
        }
        return t;
    }();
    return table;
}

} // namespace

double Sin(double radians) {
    // Removes whole turns, then folds into [-pi/2, pi/2], where the series converges fast: 3.0
    // becomes pi - 3.0, about 0.1416, with the same sine.
    double r = radians - std::nearbyint(radians / (2.0 * kPi)) * (2.0 * kPi);
    if (r > kPi / 2) {
        r = kPi - r;
    } else if (r < -kPi / 2) {
        r = -kPi - r;
    }
    const double r2 = r * r;
    double term = r;
    double sum = r;
    for (int n = 1; n <= 9; ++n) {
        term *= -r2 / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

double SinCycles(double cycles) {
    const auto& table = SineTable();
    const double pos = (cycles - std::floor(cycles)) * kTableSize;
    const int i = static_cast<int>(pos);
    const double frac = pos - i;
    return table[i] + (table[i + 1] - table[i]) * frac;
}

double Exp(double x) {
    if (x < -700.0) {
        return 0.0;
    }
    // Splits x into k * ln 2 + r: for x = 1, k is 1 and r about 0.307, giving 1.359 * 2 = 2.718.
    const double k = std::nearbyint(x / kLn2);
    const double r = x - k * kLn2;
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 14; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double NoteHz(double midi) {
    // Note 69 gives 440 Hz and 81, an octave up, 880 Hz.
    return 440.0 * Exp((midi - 69.0) / 12.0 * kLn2);
}

double RaisedCosine(double x) {
    if (x <= 0.0) {
        return 0.0;
    }
    if (x >= 1.0) {
        return 1.0;
    }
    // The 0.25 turns sine into cosine: x = 0.5 gives SinCycles(0.5) = 0, so the result is 0.5.
    return 0.5 - 0.5 * SinCycles(x / 2.0 + 0.25);
}

} // namespace synth
