#pragma once

namespace synth {

// Amplitude over a note's life: a raised-cosine attack, an optional exponential fall
// towards a sustain level while the gate is open, and a raised-cosine release after it.
struct Envelope {
    double attack = 0.004;
    double decayTau = 0.0; // 0: no fall, the note holds full level
    double sustain = 1.0;
    double release = 0.05;

    double Length(double gate) const { return gate + release; }
    double At(double t, double gate) const;
};

} // namespace synth
