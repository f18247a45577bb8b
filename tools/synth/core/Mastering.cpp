#include "tools/synth/core/Mastering.h"

#include <cmath>

namespace synth {

namespace {

constexpr double kLeadSilence = 0.005;
constexpr double kTailSilence = 0.02;
constexpr double kFadeIn = 0.002;
// 60 dB under the peak: a tail below it is lost under any room noise, and cutting it
// keeps short sounds short.
constexpr double kTailFloor = 0.001;

} // namespace

void Master(SampleBuffer& buffer, double peak, double fadeOutSeconds) {
    buffer.FadeEnds(kFadeIn, 0.0);
    const double loudest = buffer.Peak();
    if (loudest > 0.0) {
        std::size_t end = buffer.Size();
        while (end > 0 && std::fabs(buffer.At(end - 1)) < kTailFloor * loudest) {
            --end;
        }
        buffer.Resize(end);
        buffer.FadeEnds(0.0, fadeOutSeconds);
        buffer.Scale(peak / buffer.Peak());
    }
    buffer.PadSilence(kLeadSilence, kTailSilence);
}

} // namespace synth
