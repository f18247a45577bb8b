#pragma once

#include "tools/synth/core/Rng.h"
#include "tools/synth/music/PieceStyle.h"
#include "tools/synth/music/Sequencer.h"

#include <array>
#include <vector>

namespace synth {

// Writes a whole piece from its style: intro, verse, bridge, verse again, and a coda
// that settles on the tonic and rings out, since background music is never looped.
class Composer {
public:
    explicit Composer(const PieceStyle& style);

    std::vector<Track> Compose();
    double TotalBeats() const;

private:
    static constexpr int kBeatsPerBar = 4;
    static constexpr int kEighthsPerBar = 8;

    int Midi(int scaleIndex, int baseMidi) const;
    int BassBase() const;
    static int NearestTonic(int scaleIndex);
    bool IsChordTone(int scaleIndex, int chord) const;
    int NearestChordTone(int from, int chord);
    int Step(int from);
    std::vector<int> RandomRhythm();

    // One note of a melody: its scale index, and where it starts and how long it lasts in eighths.
    struct Tone {
        int index;
        int eighth;
        int length;
    };
    // Eight bars of melody over eight chords.
    std::vector<Tone> Phrase(const std::array<int, 8>& chords, bool endOnTonic);
    void PlacePhrase(const std::vector<Tone>& tones, int firstBar, double velocity, Track& lead) const;
    void Accompany(int bar, int chord, bool busy, bool shaker, std::vector<Track>& tracks) const;

    PieceStyle m_Style;
    Rng m_Rng;
    int m_MelodyLow = 0;
    int m_MelodyHigh = 9;
};

} // namespace synth
