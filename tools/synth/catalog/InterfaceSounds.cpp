/*
 * Builds each interface clip from scratch: voices and seeded noise are added into an empty buffer
 * that grows as they play, some clips then get a reverb, and Master comes last. Master rescales
 * the mix to the peak it is given, so the gains inside a clip only balance its layers, while the
 * peak sets its level beside the other clips. Reverb has to run before Master, which trims the
 * faded tail and pads both ends. Seeds are fixed, so the noise is the same on each run.
 */
#include "tools/synth/catalog/InterfaceSounds.h"

#include "tools/synth/core/DetMath.h"
#include "tools/synth/core/Mastering.h"
#include "tools/synth/core/Reverb.h"
#include "tools/synth/music/Sequencer.h"
#include "tools/synth/voices/Instruments.h"
#include "tools/synth/voices/NoiseBurst.h"

#include <initializer_list>

namespace synth::interface_sounds {

namespace {

using namespace instruments;

// The fields are room size, feedback, damping and wet share. Size 0.7 shortens the 29.7 ms comb
// delay to about 20.8 ms, and 1.3 stretches it to about 38.6 ms.
const Reverb kSmallRoom{0.7, 0.7, 0.4, 0.18};
const Reverb kHall{1.3, 0.8, 0.35, 0.3};

void Whoosh(SampleBuffer& out, double start, double fromHz, double toHz, double gain, std::uint64_t seed) {
    Rng rng(seed);
    // The gate closes just as the 0.08 s attack ends, so the noise swells and then dies over 0.12
    // s, 0.2 s in all.
    NoiseBurst{{0.08, 0.0, 1.0, 0.12}, 300.0, fromHz, toHz}.Play(out, {start, 0.08, 0.0, gain}, rng);
}

void Sparkle(SampleBuffer& out, double start, double length, double gain, std::uint64_t seed) {
    Rng rng(seed);
    NoiseBurst{{0.01, 0.25, 0.0, 0.2}, 6000.0, 12000.0, 12000.0}.Play(out, {start, length, 0.0, gain}, rng);
}

// ring 0 lets each bell sound out in full.
void Arpeggio(SampleBuffer& out, std::initializer_list<int> midis, double start, double step, double gain,
              double ring) {
    double t = start;
    for (int m : midis) {
        Voice bell = Bell(NoteHz(m));
        if (ring > 0.0) {
            bell.ring = ring;
        }
        bell.Play(out, {t, 0.0, NoteHz(m), gain});
        t += step;
    }
}

} // namespace

SampleBuffer ButtonClick() {
    SampleBuffer out(kRate);
    Blip(0.018, 0.92, 0.02).Play(out, {0.0, 0.0, 1320.0, 0.8});
    Blip(0.03, 1.0, 0.0).Play(out, {0.0, 0.0, 660.0, 0.5});
    Master(out, 0.6, 0.02);
    return out;
}

SampleBuffer ButtonHover() {
    SampleBuffer out(kRate);
    Blip(0.02, 1.0, 0.0).Play(out, {0.0, 0.0, 1760.0, 0.7});
    Blip(0.012, 1.0, 0.0).Play(out, {0.0, 0.0, 2640.0, 0.2});
    Master(out, 0.35, 0.02);
    return out;
}

SampleBuffer ButtonPress() {
    SampleBuffer out(kRate);
    Blip(0.03, 0.85, 0.04).Play(out, {0.0, 0.0, 880.0, 0.8});
    Blip(0.01, 1.0, 0.0).Play(out, {0.0, 0.0, 1760.0, 0.2});
    Master(out, 0.55, 0.02);
    return out;
}

SampleBuffer PopupOpen() {
    SampleBuffer out(kRate);
    Whoosh(out, 0.0, 800.0, 5000.0, 0.25, 11);
    Arpeggio(out, {79, 84}, 0.05, 0.06, 0.5, 0.22);
    kSmallRoom.Apply(out, 0.3);
    Master(out, 0.6, 0.05);
    return out;
}

SampleBuffer PopupClose() {
    SampleBuffer out(kRate);
    // PopupOpen turned round: the sweep falls and the same two notes descend, a little quieter.
    Whoosh(out, 0.0, 5000.0, 800.0, 0.22, 12);
    Arpeggio(out, {84, 79}, 0.03, 0.06, 0.4, 0.18);
    kSmallRoom.Apply(out, 0.3);
    Master(out, 0.5, 0.05);
    return out;
}

SampleBuffer Star() {
    SampleBuffer out(kRate);
    Arpeggio(out, {84, 88, 91, 96}, 0.0, 0.06, 0.45, 0.0);
    Voice shimmer = Bell(NoteHz(100));
    shimmer.vibratoHz = 7.0;
    shimmer.vibratoDepth = 0.01;
    // Enters after the last of the four bells, which starts at 3 * 0.06 = 0.18 s.
    shimmer.Play(out, {0.25, 0.0, NoteHz(100), 0.18});
    Sparkle(out, 0.18, 0.4, 0.04, 13);
    kHall.Apply(out, 1.0);
    Master(out, 0.65, 0.2);
    return out;
}

SampleBuffer Reward() {
    SampleBuffer out(kRate);
    Arpeggio(out, {72, 76, 79, 84, 88, 91}, 0.0, 0.07, 0.4, 0.0);
    double t = 0.0;
    // The mallets double the bells an octave lower, so both runs need the same 0.07 s step and the
    // same number of notes.
    for (int m : {60, 64, 67, 72, 76, 79}) {
        Mallet(NoteHz(m)).Play(out, {t, 0.0, NoteHz(m), 0.25});
        t += 0.07;
    }
    Voice pad = Pad();
    pad.envelope = {0.08, 0.0, 1.0, 0.6};
    for (int m : {60, 64, 67}) {
        // 0.35 s is 5 * 0.07, the start of the sixth and last note, so the chord enters under the
        // top of the run.
        pad.Play(out, {0.35, 0.6, NoteHz(m), 0.08});
    }
    Sparkle(out, 0.3, 0.6, 0.05, 14);
    kHall.Apply(out, 1.2);
    Master(out, 0.7, 0.3);
    return out;
}

SampleBuffer StageClear() {
    // Ta-ta-ta-taaa, ta-taaaa: a small brassless fanfare on bells and mallets.
    SampleBuffer out(kRate);
    Sequencer seq(150.0, 15);
    const std::vector<ScoreNote> tune{{0.0, 0.33, 67, 0.8}, {0.33, 0.33, 72, 0.85}, {0.67, 0.33, 76, 0.9},
                                      {1.0, 1.0, 79, 1.0},  {2.0, 0.5, 76, 0.85},   {2.5, 2.5, 79, 1.0},
                                      {2.5, 2.5, 84, 0.6}};
    seq.Render({Instrument::Bell, 0.4, tune}, out);
    seq.Render({Instrument::Mallet, 0.28, tune}, out);
    seq.Render({Instrument::Pad,
                0.05,
                {{1.0, 1.0, 60, 1.0},
                 {1.0, 1.0, 64, 1.0},
                 {1.0, 1.0, 67, 1.0},
                 {2.5, 2.0, 60, 1.0},
                 {2.5, 2.0, 64, 1.0},
                 {2.5, 2.0, 67, 1.0}}},
               out);
    seq.Render({Instrument::Bass, 0.35, {{1.0, 1.0, 48, 1.0}, {2.0, 0.5, 43, 0.8}, {2.5, 2.0, 48, 1.0}}},
               out);
    // Score times are in beats, but Sparkle takes seconds. Asking the sequencer keeps the sparkle
    // on the closing chord if the tempo changes.
    Sparkle(out, seq.SecondsAt(2.5), 0.8, 0.04, 16);
    kHall.Apply(out, 1.5);
    Master(out, 0.75, 0.4);
    return out;
}

SampleBuffer Coin() {
    SampleBuffer out(kRate);
    Voice first = Bell(NoteHz(83));
    // Kept below the 0.075 s step, so the first bell gives way to the second, which rings on.
    first.ring = 0.07;
    first.Play(out, {0.0, 0.0, NoteHz(83), 0.5});
    Voice second = Bell(NoteHz(88));
    second.ring = 0.45;
    second.Play(out, {0.075, 0.0, NoteHz(88), 0.5});
    kSmallRoom.Apply(out, 0.3);
    Master(out, 0.6, 0.1);
    return out;
}

SampleBuffer Refuse() {
    SampleBuffer out(kRate);
    // Two falling notes, with 0.03 s between the end of the first gate and the second note. There
    // is no reverb, so the clip stays dry and short.
    Hollow(0.12).Play(out, {0.0, 0.1, NoteHz(64), 0.6});
    Hollow(0.14).Play(out, {0.13, 0.14, NoteHz(60), 0.6});
    Master(out, 0.4, 0.04);
    return out;
}

SampleBuffer DailyBoxOpen() {
    SampleBuffer out(kRate);
    Blip(0.05, 0.7, 0.08).Play(out, {0.0, 0.0, 180.0, 0.6});
    Rng rng(17);
    NoiseBurst{{0.003, 0.04, 0.0, 0.06}, 200.0, 1500.0, 1500.0}.Play(out, {0.0, 0.05, 0.0, 0.3}, rng);
    // The noise burst ends at 0.05 + 0.06 = 0.11 s, so the bells start just clear of it.
    Arpeggio(out, {79, 83, 86, 91}, 0.12, 0.06, 0.4, 0.0);
    Sparkle(out, 0.2, 0.5, 0.05, 18);
    kHall.Apply(out, 1.0);
    Master(out, 0.7, 0.25);
    return out;
}

} // namespace synth::interface_sounds
