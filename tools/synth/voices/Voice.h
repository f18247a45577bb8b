#pragma once

#include "tools/synth/core/Envelope.h"
#include "tools/synth/core/SampleBuffer.h"

#include <vector>

namespace synth {

struct Note {
    double start = 0.0;  // seconds into the buffer
    double length = 0.0; // seconds the key is held
    double hz = 440.0;
    double gain = 1.0;
};

struct Partial {
    double ratio = 1.0; // of the note's frequency
    double amp = 1.0;
    double tau = 0.0; // seconds to fall to 1/e; 0: the partial holds
};

// An additive voice: a handful of sine partials, each with its own fall, under one envelope.
struct Voice {
    std::vector<Partial> partials;
    Envelope envelope;
    double ring = 0.0;       // > 0: struck or plucked, sounds this long whatever the key length
    double glideRatio = 1.0; // the pitch moves to hz * glideRatio over glideTime
    double glideTime = 0.0;
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0; // share of the frequency

    void Play(SampleBuffer& out, const Note& note) const;
};

} // namespace synth
