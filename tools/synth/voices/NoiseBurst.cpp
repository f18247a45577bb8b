/*
 * Shapes white noise with a high-pass and two low-pass filters in series, then the envelope, and
 * adds it to the buffer; each sample draws one number from the caller's generator.
 */
#include "tools/synth/voices/NoiseBurst.h"

#include "tools/synth/core/OnePole.h"

#include <algorithm>

namespace synth {

void NoiseBurst::Play(SampleBuffer& out, const Note& note, Rng& rng) const {
    const int rate = out.Rate();
    const std::size_t start = out.IndexAt(note.start);
    const std::size_t count = out.IndexAt(envelope.Length(note.length));
    OnePole lowCut(lowCutHz, rate);
    OnePole highCutA(highCutStartHz, rate);
    OnePole highCutB(highCutStartHz, rate);
    const double sweep = envelope.Length(note.length);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        if (highCutEndHz != highCutStartHz) {
            // Moves in a straight line over the full envelope length: a sweep from 4000 to 1000 Hz
            // stands at 2500 halfway.
            const double cutoff = highCutStartHz + (highCutEndHz - highCutStartHz) * std::min(t / sweep, 1.0);
            highCutA.SetCutoff(cutoff);
            highCutB.SetCutoff(cutoff);
        }
        const double white = rng.Range(-1.0, 1.0);
        const double shaped = highCutB.LowPass(highCutA.LowPass(lowCut.HighPass(white)));
        out.Add(start + i, note.gain * envelope.At(t, note.length) * shaped);
    }
}

} // namespace synth
