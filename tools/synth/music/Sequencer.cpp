/*
 * Plays a track by turning its beats into seconds and its midi numbers into hertz, then playing
 * each note into the buffer on the track's instrument. One generator feeds timing, loudness and
 * shaker noise, so the order in which tracks are rendered affects the result.
 */
#include "tools/synth/music/Sequencer.h"

#include "tools/synth/core/DetMath.h"
#include "tools/synth/voices/Instruments.h"
#include "tools/synth/voices/NoiseBurst.h"

#include <algorithm>

namespace synth {

void Sequencer::Render(const Track& track, SampleBuffer& out) {
    const bool sustained = track.instrument == Instrument::Pad || track.instrument == Instrument::Bass;
    for (const ScoreNote& n : track.notes) {
        // Pad and bass notes start exactly on time and draw no number here.
        const double drift = sustained ? 0.0 : m_Rng.Range(-0.004, 0.004);
        const double touch = 1.0 + m_Rng.Range(-0.06, 0.06);
        Note note;
        // A note on beat 0 may drift to before the buffer's start, hence the floor at zero.
        note.start = std::max(0.0, SecondsAt(n.beat) + drift);
        note.length = SecondsAt(n.beats);
        note.hz = NoteHz(n.midi);
        note.gain = track.gain * n.velocity * touch;
        switch (track.instrument) {
        case Instrument::Mallet:
            instruments::Mallet(note.hz).Play(out, note);
            break;
        case Instrument::Bell:
            instruments::Bell(note.hz).Play(out, note);
            break;
        case Instrument::Pluck:
            instruments::Pluck(note.hz).Play(out, note);
            break;
        case Instrument::Pad:
            instruments::Pad().Play(out, note);
            break;
        case Instrument::Bass:
            instruments::Bass().Play(out, note);
            break;
        case Instrument::Shaker: {
            NoiseBurst shaker{{0.002, 0.018, 0.0, 0.03}, 5000.0, 9000.0, 9000.0};
            // A hit is this short at any tempo; its length in beats is dropped.
            note.length = 0.02;
            shaker.Play(out, note, m_Rng);
            break;
        }
        case Instrument::MaxCount:
            break;
        }
    }
}

} // namespace synth
