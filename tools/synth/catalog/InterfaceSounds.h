#pragma once

#include "tools/synth/core/SampleBuffer.h"

// Sounds of buttons, popups and rewards: short, soft, bright, never harsh.
namespace synth::interface_sounds {

inline constexpr int kRate = 44100;

SampleBuffer ButtonClick();
SampleBuffer ButtonHover();
SampleBuffer ButtonPress();
SampleBuffer PopupOpen();
SampleBuffer PopupClose();
SampleBuffer Star();
SampleBuffer Reward();
SampleBuffer StageClear();
SampleBuffer Coin();
SampleBuffer Refuse();
SampleBuffer DailyBoxOpen();

} // namespace synth::interface_sounds
