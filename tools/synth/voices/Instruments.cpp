/*
 * Builds the recipes that Voice::Play turns into sound: partials as ratio, amplitude and fall
 * time, under one envelope. A recipe that sets ring sounds that long whatever the note's length;
 * one that leaves it at zero follows the key.
 */
#include "tools/synth/voices/Instruments.h"

#include <algorithm>
#include <cmath>

namespace synth::instruments {

namespace {

// Gives 1 at the reference pitch and 0.5 two octaves above it; the floor of 20 Hz keeps a zero out
// of the division.
double Brightness(double referenceHz, double hz) {
    return std::sqrt(referenceHz / std::max(hz, 20.0));
}

} // namespace

Voice Mallet(double hz) {
    const double tau = std::clamp(0.45 * Brightness(262.0, hz), 0.08, 0.9);
    Voice v;
    v.partials = {{1.0, 1.0, tau}, {4.0, 0.18, tau * 0.2}, {9.9, 0.04, tau * 0.07}};
    v.envelope = {0.003, 0.0, 1.0, 0.12};
    // After 4 tau the fundamental is down to about 0.018, so little is cut off: at 262 Hz tau is
    // 0.45 and ring 1.8 s.
    v.ring = 4.0 * tau;
    return v;
}

Voice Bell(double hz) {
    const double tau = std::clamp(0.8 * Brightness(523.0, hz), 0.15, 1.6);
    Voice v;
    v.partials = {
        {1.0, 1.0, tau}, {2.76, 0.28, tau * 0.35}, {5.40, 0.1, tau * 0.15}, {8.93, 0.04, tau * 0.08}};
    v.envelope = {0.002, 0.0, 1.0, 0.15};
    v.ring = 3.5 * tau;
    return v;
}

Voice Pluck(double hz) {
    const double tau = std::clamp(0.6 * Brightness(330.0, hz), 0.12, 1.2);
    Voice v;
    for (int k = 1; k <= 7; ++k) {
        const double h = k;
        v.partials.push_back({h, 1.0 / (h * std::sqrt(h)), tau / std::sqrt(h)});
    }
    v.envelope = {0.004, 0.0, 1.0, 0.1};
    v.ring = 3.0 * tau;
    return v;
}

Voice Pad() {
    Voice v;
    // The two partials close to 1 beat slowly against the first: at 440 Hz they lie about 1.5 Hz
    // above and 1.4 Hz below it.
    v.partials = {
        {1.0, 1.0, 0.0}, {1.0035, 0.6, 0.0}, {0.9968, 0.5, 0.0}, {2.0, 0.12, 0.0}, {3.0, 0.04, 0.0}};
    v.envelope = {0.6, 0.0, 1.0, 1.2};
    v.vibratoHz = 4.3;
    v.vibratoDepth = 0.0015;
    return v;
}

Voice Bass() {
    Voice v;
    v.partials = {{1.0, 1.0, 0.0}, {2.0, 0.3, 0.35}, {3.0, 0.08, 0.2}};
    v.envelope = {0.015, 0.5, 0.55, 0.15};
    return v;
}

Voice Hollow(double tau) {
    Voice v;
    v.partials = {{1.0, 1.0, tau}, {3.0, 0.22, tau * 0.6}, {5.0, 0.07, tau * 0.4}};
    v.envelope = {0.006, 0.0, 1.0, 0.06};
    return v;
}

Voice Wood(double tau) {
    Voice v;
    v.partials = {{1.0, 1.0, tau}, {2.7, 0.4, tau * 0.45}, {5.1, 0.15, tau * 0.25}};
    v.envelope = {0.002, 0.0, 1.0, 0.03};
    v.ring = 5.0 * tau;
    return v;
}

Voice Blip(double tau, double glideRatio, double glideTime) {
    Voice v;
    v.partials = {{1.0, 1.0, tau}, {2.0, 0.12, tau * 0.5}};
    v.envelope = {0.004, 0.0, 1.0, 0.04};
    v.ring = 5.0 * tau;
    v.glideRatio = glideRatio;
    v.glideTime = glideTime;
    return v;
}

} // namespace synth::instruments
