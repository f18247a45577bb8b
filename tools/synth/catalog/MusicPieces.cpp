#include "tools/synth/catalog/MusicPieces.h"

#include "tools/synth/core/Mastering.h"
#include "tools/synth/core/Reverb.h"
#include "tools/synth/music/Composer.h"
#include "tools/synth/music/Sequencer.h"

namespace synth::music_pieces {

const std::vector<PieceStyle>& Styles() {
    static const std::vector<PieceStyle> styles{
        // Morning in C: mallet tune, plucked counter line.
        {60,
         false,
         104.0,
         1001,
         {0, 5, 3, 4, 0, 5, 1, 4},
         {3, 4, 2, 5, 3, 4, 0, 4},
         Instrument::Mallet,
         Instrument::Pluck,
         0,
         false},
        // Garden in F: a plucked tune over bells and half-note bass.
        {53,
         false,
         96.0,
         2002,
         {0, 3, 0, 4, 5, 3, 1, 4},
         {5, 2, 3, 0, 5, 2, 3, 4},
         Instrument::Pluck,
         Instrument::Bell,
         2,
         false},
        // Market in G: bells and a bouncing bass, the liveliest of the set.
        {55,
         false,
         108.0,
         3003,
         {0, 4, 5, 3, 0, 4, 3, 4},
         {3, 0, 3, 4, 5, 3, 1, 4},
         Instrument::Bell,
         Instrument::Mallet,
         1,
         true},
        // Evening in D: slow and warm.
        {50,
         false,
         92.0,
         4004,
         {0, 2, 3, 0, 5, 3, 1, 4},
         {3, 4, 5, 5, 3, 4, 2, 4},
         Instrument::Mallet,
         Instrument::Bell,
         2,
         false},
        // Rain in A minor: thoughtful, never gloomy.
        {57,
         true,
         100.0,
         5005,
         {0, 5, 2, 6, 0, 5, 3, 4},
         {5, 6, 2, 0, 5, 3, 4, 4},
         Instrument::Pluck,
         Instrument::Mallet,
         1,
         true},
    };
    return styles;
}

SampleBuffer Render(const PieceStyle& style) {
    Composer composer(style);
    const std::vector<Track> tracks = composer.Compose();
    Sequencer sequencer(style.bpm, style.seed * 7919);
    SampleBuffer out(kRate, sequencer.SecondsAt(composer.TotalBeats()));
    for (const Track& track : tracks) {
        sequencer.Render(track, out);
    }
    Reverb{1.3, 0.8, 0.35, 0.3}.Apply(out, 3.0);
    Master(out, 0.7, 2.5);
    return out;
}

SampleBuffer Mute() {
    SampleBuffer out(kRate, kMuteSeconds);
    Master(out, 0.0, 0.0);
    return out;
}

} // namespace synth::music_pieces
