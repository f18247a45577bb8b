#pragma once

#include "tools/synth/voices/Voice.h"

// The instruments the music and the interface sounds share. Each tunes a Voice to the
// pitch it is asked for: high notes of struck instruments die away sooner, as real ones do.
namespace synth::instruments {

Voice Mallet(double hz);
Voice Bell(double hz);
Voice Pluck(double hz);
Voice Pad();
Voice Bass();
// A round, hollow tone (odd partials): the interface's "no".
Voice Hollow(double tau);
// A dry, knocking tone: wood on wood, for tiles set down and turned.
Voice Wood(double tau);
// A short sine that slides in pitch: blips, thumps and pops.
Voice Blip(double tau, double glideRatio, double glideTime);

} // namespace synth::instruments
