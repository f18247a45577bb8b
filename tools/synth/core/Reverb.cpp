/*
 * Reverberates a buffer in place: each sample feeds the parallel combs, their average passes
 * through the all-pass stages in turn, and the result is added to the dry sample.
 */
#include "tools/synth/core/Reverb.h"

#include <array>
#include <cstddef>
#include <vector>

namespace synth {

namespace {

class DelayLine {
public:
    // At least one slot, so Read has an element and the wrap in Write never divides by zero.
    explicit DelayLine(std::size_t length) : m_Data(length < 1 ? 1 : length, 0.0) {}
    // The slot about to be overwritten holds the oldest value, so Read must come before Write in
    // each step.
    double Read() const { return m_Data[m_Pos]; }
    void Write(double v) {
        m_Data[m_Pos] = v;
        m_Pos = (m_Pos + 1) % m_Data.size();
    }

private:
    std::vector<double> m_Data;
    std::size_t m_Pos = 0;
};

} // namespace

void Reverb::Apply(SampleBuffer& buffer, double tailSeconds) const {
    const std::size_t dryLength = buffer.Size();
    // Grown before the loop, so the added zeros give the echoes time to ring out.
    buffer.Resize(dryLength + buffer.IndexAt(tailSeconds));
    const double ms = buffer.Rate() / 1000.0 * roomSize;
    constexpr std::array<double, 4> kCombMs{29.7, 37.1, 41.1, 43.7};
    constexpr std::array<double, 2> kAllPassMs{5.0, 1.7};
    std::vector<DelayLine> combs;
    std::array<double, 4> damped{};
    for (double d : kCombMs) {
        // At 44100 Hz and roomSize 1.3, 29.7 ms becomes 1702 samples. The all-pass delays ignore
        // roomSize.
        combs.emplace_back(static_cast<std::size_t>(d * ms));
    }
    std::vector<DelayLine> allPasses;
    for (double d : kAllPassMs) {
        allPasses.emplace_back(static_cast<std::size_t>(d * buffer.Rate() / 1000.0));
    }
    for (std::size_t i = 0; i < buffer.Size(); ++i) {
        const double in = buffer.At(i);
        double sum = 0.0;
        for (std::size_t c = 0; c < combs.size(); ++c) {
            const double out = combs[c].Read();
            // A running low-pass inside the loop, so high frequencies fade faster with each pass.
            damped[c] = out * (1.0 - damping) + damped[c] * damping;
            combs[c].Write(in + damped[c] * feedback);
            sum += out;
        }
        double y = sum / static_cast<double>(combs.size());
        for (auto& ap : allPasses) {
            const double delayed = ap.Read();
            const double v = y + 0.5 * delayed;
            ap.Write(v);
            y = delayed - 0.5 * v;
        }
        buffer.Set(i, in + wet * y);
    }
}

} // namespace synth
