#pragma once

#include "tools/synth/core/SampleBuffer.h"
#include "tools/synth/music/PieceStyle.h"

#include <vector>

// The background music: calm pieces in different keys and tempos, each with an ending,
// and the silent track that keeps a pause between two of them.
namespace synth::music_pieces {

inline constexpr int kRate = 22050;
inline constexpr double kMuteSeconds = 4.0;

const std::vector<PieceStyle>& Styles();
SampleBuffer Render(const PieceStyle& style);
SampleBuffer Mute();

} // namespace synth::music_pieces
