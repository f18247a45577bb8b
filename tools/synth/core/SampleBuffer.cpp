/*
 * Stores the samples of a clip and converts seconds to indices through one rounding rule, IndexAt,
 * which sizing, fades and padding share.
 */
#include "tools/synth/core/SampleBuffer.h"

#include "tools/synth/core/DetMath.h"

#include <algorithm>
#include <cmath>

namespace synth {

// IndexAt reads m_Rate, so m_Rate must stay declared before m_Samples.
SampleBuffer::SampleBuffer(int rate, double seconds) : m_Rate(rate), m_Samples(IndexAt(seconds), 0.0) {}

std::size_t SampleBuffer::IndexAt(double seconds) const {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(std::llround(seconds * m_Rate));
}

void SampleBuffer::Add(std::size_t i, double value) {
    if (i >= m_Samples.size()) {
        // Grows a quarter second past i to avoid a resize per sample. At 44100 Hz, writing index 0
        // to an empty buffer makes 11026 samples, so Size() can run past the last sound.
        m_Samples.resize(i + 1 + m_Rate / 4, 0.0);
    }
    m_Samples[i] += value;
}

double SampleBuffer::Peak() const {
    double peak = 0.0;
    for (double s : m_Samples) {
        peak = std::max(peak, std::fabs(s));
    }
    return peak;
}

void SampleBuffer::Scale(double gain) {
    for (double& s : m_Samples) {
        s *= gain;
    }
}

void SampleBuffer::FadeEnds(double inSeconds, double outSeconds) {
    const std::size_t n = m_Samples.size();
    const std::size_t fadeIn = std::min(n, IndexAt(inSeconds));
    const std::size_t fadeOut = std::min(n, IndexAt(outSeconds));
    for (std::size_t i = 0; i < fadeIn; ++i) {
        // Starts at exactly 0. With a zero fade length the loop is skipped, so nothing is divided
        // by zero.
        m_Samples[i] *= RaisedCosine(static_cast<double>(i) / fadeIn);
    }
    for (std::size_t i = 0; i < fadeOut; ++i) {
        m_Samples[n - 1 - i] *= RaisedCosine(static_cast<double>(i) / fadeOut);
    }
}

void SampleBuffer::PadSilence(double leadSeconds, double tailSeconds) {
    m_Samples.insert(m_Samples.begin(), IndexAt(leadSeconds), 0.0);
    m_Samples.resize(m_Samples.size() + IndexAt(tailSeconds), 0.0);
}

} // namespace synth
