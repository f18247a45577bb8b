#pragma once

#include "tools/synth/core/Rng.h"
#include "tools/synth/core/SampleBuffer.h"

#include <cstdint>
#include <vector>

namespace synth {

enum class Instrument : int { Mallet = 0, Bell = 1, Pluck = 2, Pad = 3, Bass = 4, Shaker = 5, MaxCount = 6 };

struct ScoreNote {
    double beat = 0.0;
    double beats = 1.0;
    int midi = 60;
    double velocity = 1.0;
};

struct Track {
    Instrument instrument = Instrument::Mallet;
    double gain = 1.0;
    std::vector<ScoreNote> notes;
};

// Turns beats into seconds and plays a track's notes on its instrument. A touch of
// seeded looseness in timing and touch keeps the parts from sounding stamped out.
class Sequencer {
public:
    Sequencer(double bpm, std::uint64_t seed) : m_Bpm(bpm), m_Rng(seed) {}

    double SecondsAt(double beat) const { return beat * 60.0 / m_Bpm; }
    void Render(const Track& track, SampleBuffer& out);

private:
    double m_Bpm;
    Rng m_Rng;
};

} // namespace synth
