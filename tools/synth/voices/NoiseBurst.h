#pragma once

#include "tools/synth/core/Envelope.h"
#include "tools/synth/core/Rng.h"
#include "tools/synth/core/SampleBuffer.h"
#include "tools/synth/voices/Voice.h"

namespace synth {

// Filtered noise: shakers, whooshes, sparks. The low-pass cutoff can sweep over the note.
struct NoiseBurst {
    Envelope envelope;
    double lowCutHz = 200.0;
    double highCutStartHz = 4000.0;
    double highCutEndHz = 4000.0;

    // The note's hz is not used.
    void Play(SampleBuffer& out, const Note& note, Rng& rng) const;
};

} // namespace synth
