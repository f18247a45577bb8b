/*
 * Adds up sine partials sample by sample, with glide and vibrato on the pitch and one envelope
 * over the sum.
 */
#include "tools/synth/voices/Voice.h"

#include "tools/synth/core/DetMath.h"

#include <algorithm>
#include <cmath>

namespace synth {

void Voice::Play(SampleBuffer& out, const Note& note) const {
    const double rate = out.Rate();
    const double gate = ring > 0.0 ? ring : note.length;
    const std::size_t start = out.IndexAt(note.start);
    const std::size_t count = out.IndexAt(envelope.Length(gate));
    std::vector<double> phase(partials.size(), 0.0);
    std::vector<double> level(partials.size(), 1.0);
    std::vector<double> fall(partials.size(), 1.0);
    for (std::size_t k = 0; k < partials.size(); ++k) {
        if (partials[k].tau > 0.0) {
            // The factor per sample that brings level to 1/e after tau seconds; a partial without
            // tau keeps 1.
            fall[k] = Exp(-1.0 / (partials[k].tau * rate));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double hz = note.hz;
        if (glideTime > 0.0) {
            hz *= 1.0 + (glideRatio - 1.0) * std::min(t / glideTime, 1.0);
        }
        if (vibratoDepth > 0.0) {
            hz *= 1.0 + vibratoDepth * SinCycles(vibratoHz * t);
        }
        double sum = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            const double f = hz * partials[k].ratio;
            // Partials near half the sample rate are left out, as they would alias; their phase
            // and level still advance, so a glide can bring them back in place.
            if (f < 0.45 * rate) {
                sum += partials[k].amp * level[k] * SinCycles(phase[k]);
            }
            // Phase adds up in cycles because hz can change between samples; working it out from t
            // would make it jump.
            phase[k] += f / rate;
            phase[k] -= std::floor(phase[k]);
            level[k] *= fall[k];
        }
        out.Add(start + i, note.gain * envelope.At(t, gate) * sum);
    }
}

} // namespace synth
