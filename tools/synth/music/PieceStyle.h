#pragma once

#include "tools/synth/music/Sequencer.h"

#include <array>
#include <cstdint>

namespace synth {

// What makes one background piece differ from the next: key, tempo, chords and band.
struct PieceStyle {
    int tonic = 60; // midi; the melody sits an octave above
    bool minor = false;
    double bpm = 100.0;
    std::uint64_t seed = 1;
    std::array<int, 8> verse{};  // chord root per bar, as a degree of the scale (0 = tonic)
    std::array<int, 8> bridge{}; // the contrasting middle section
    Instrument lead = Instrument::Mallet;
    Instrument counter = Instrument::Pluck;
    int bassPattern = 0; // 0: long root and a pickup, 1: bouncing root and fifth, 2: half notes
    bool shaker = false;
};

} // namespace synth
