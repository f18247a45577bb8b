#pragma once

#include <cstddef>
#include <vector>

namespace synth {

// Mono samples in [-1, 1] at one rate. Voices add into it past its end; it grows.
class SampleBuffer {
public:
    explicit SampleBuffer(int rate, double seconds = 0.0);

    int Rate() const { return m_Rate; }
    std::size_t Size() const { return m_Samples.size(); }
    double Seconds() const { return static_cast<double>(m_Samples.size()) / m_Rate; }
    std::size_t IndexAt(double seconds) const;

    double At(std::size_t i) const { return i < m_Samples.size() ? m_Samples[i] : 0.0; }
    void Add(std::size_t i, double value);
    void Set(std::size_t i, double value) { m_Samples[i] = value; }
    void Resize(std::size_t size) { m_Samples.resize(size, 0.0); }

    double Peak() const;
    void Scale(double gain);
    // Fades the first and last stretch with a raised cosine so neither end can click.
    void FadeEnds(double inSeconds, double outSeconds);
    void PadSilence(double leadSeconds, double tailSeconds);

private:
    int m_Rate;
    std::vector<double> m_Samples;
};

} // namespace synth
