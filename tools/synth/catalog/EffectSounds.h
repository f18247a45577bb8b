#pragma once

#include "tools/synth/core/SampleBuffer.h"

#include <cstdint>

// Sounds of the board itself: tiles picked up, set down and turned, and the fireworks
// of a cleared stage.
namespace synth::effect_sounds {

inline constexpr int kRate = 44100;

SampleBuffer TilePickUp();
SampleBuffer TilePutDown();
SampleBuffer TileRotate();
// Each variant is its own burst, so a random player never repeats the last pop.
SampleBuffer FireworksPop(int variant);

} // namespace synth::effect_sounds
