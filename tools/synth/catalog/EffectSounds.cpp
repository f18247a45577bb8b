/*
 * Synthesises short game effects: each function layers a few voices in a fresh buffer and ends
 * with the mastering step, which has to come after the last voice. Random parts start from fixed
 * seeds, so a sound comes out the same on each run.
 */
#include "tools/synth/catalog/EffectSounds.h"

#include "tools/synth/core/Mastering.h"
#include "tools/synth/core/Reverb.h"
#include "tools/synth/core/Rng.h"
#include "tools/synth/voices/Instruments.h"
#include "tools/synth/voices/NoiseBurst.h"

namespace synth::effect_sounds {

using namespace instruments;

SampleBuffer TilePickUp() {
    SampleBuffer out(kRate);
    Blip(0.05, 1.45, 0.07).Play(out, {0.0, 0.0, 520.0, 0.8});
    Blip(0.01, 1.0, 0.0).Play(out, {0.0, 0.0, 1200.0, 0.2});
    Master(out, 0.55, 0.03);
    return out;
}

SampleBuffer TilePutDown() {
    SampleBuffer out(kRate);
    Wood(0.05).Play(out, {0.0, 0.0, 300.0, 0.7});
    Blip(0.04, 0.8, 0.05).Play(out, {0.0, 0.0, 140.0, 0.5});
    Master(out, 0.6, 0.03);
    return out;
}

SampleBuffer TileRotate() {
    SampleBuffer out(kRate);
    Wood(0.025).Play(out, {0.0, 0.0, 880.0, 0.6});
    Wood(0.025).Play(out, {0.045, 0.0, 1175.0, 0.5});
    Rng rng(21);
    NoiseBurst{{0.02, 0.0, 1.0, 0.05}, 1500.0, 6000.0, 6000.0}.Play(out, {0.0, 0.04, 0.0, 0.15}, rng);
    Master(out, 0.5, 0.03);
    return out;
}

// The variant changes seed, pitch and number of sparks together: variant 2 gives seed 102, pitch
// 135 and 48 sparks. Burst and crackle draw from one generator, so an extra draw earlier on
// changes all later sparks.
SampleBuffer FireworksPop(int variant) {
    SampleBuffer out(kRate);
    Rng rng(100 + static_cast<std::uint64_t>(variant));
    const double pitch = 95.0 + 20.0 * variant;
    Blip(0.12, 0.45, 0.15).Play(out, {0.0, 0.0, pitch, 0.7});
    NoiseBurst{{0.003, 0.08, 0.0, 0.1}, 100.0, 1200.0, 1200.0}.Play(out, {0.0, 0.1, 0.0, 0.5}, rng);
    // The crackle: tiny sparks, thinning out as the shell burns down.
    const NoiseBurst spark{{0.0008, 0.004, 0.0, 0.006}, 3000.0, 9000.0, 9000.0};
    const int sparks = 36 + 6 * variant;
    for (int i = 0; i < sparks; ++i) {
        const double at = 0.15 + 0.9 * rng.Uniform();
        // Later sparks are quieter: one at 0.65 has a fade of 0.5.
        const double fade = 1.0 - (at - 0.15) / 1.0;
        spark.Play(out, {at, 0.004, 0.0, 0.5 * fade * rng.Range(0.4, 1.0)}, rng);
    }
    Reverb{1.5, 0.78, 0.3, 0.25}.Apply(out, 0.8);
    Master(out, 0.6, 0.2);
    return out;
}

} // namespace synth::effect_sounds
