#pragma once

#include "tools/synth/core/SampleBuffer.h"

#include <cstdint>
#include <functional>
#include <string>

namespace synth {

// The kinds of the game's sound table, with its numbers.
enum class SoundType : int { BGM = 0, UI = 1, Effect = 2, None = 3 };

// One row of the sound table and the recipe of its clip.
struct SoundEntry {
    std::uint32_t uid = 0;
    std::string name;
    SoundType type = SoundType::None;
    std::string path; // under assets/Resources, without the extension
    double volume = 1.0;
    bool loop = false;
    std::function<SampleBuffer()> render;
};

} // namespace synth
