#pragma once

#include "tools/synth/core/SampleBuffer.h"

namespace synth {

// A small room: four damped feedback combs in parallel, then two all-pass stages.
struct Reverb {
    double roomSize = 1.0; // scales the delay lengths
    double feedback = 0.78;
    double damping = 0.3; // share of the high end lost on each pass
    double wet = 0.25;

    // Adds the reverberated signal to the buffer, growing it by the tail.
    void Apply(SampleBuffer& buffer, double tailSeconds) const;
};

} // namespace synth
