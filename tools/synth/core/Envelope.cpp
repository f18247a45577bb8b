/*
 * Multiplies attack, decay and release factors into one gain for time t.
 */
#include "tools/synth/core/Envelope.h"

#include "tools/synth/core/DetMath.h"

namespace synth {

double Envelope::At(double t, double gate) const {
    // A zero release never reaches the division below, because t is then always under gate.
    if (t < 0.0 || t >= gate + release) {
        return 0.0;
    }
    const double rise = t < attack ? RaisedCosine(t / attack) : 1.0;
    const double fall = decayTau > 0.0 ? sustain + (1.0 - sustain) * Exp(-t / decayTau) : 1.0;
    const double tail = t < gate ? 1.0 : 1.0 - RaisedCosine((t - gate) / release);
    return rise * fall * tail;
}

} // namespace synth
