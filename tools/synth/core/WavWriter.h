#pragma once

#include "tools/synth/core/SampleBuffer.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace synth {

// 16-bit PCM mono RIFF/WAVE, the form every audio loader reads.
class WavWriter {
public:
    static std::vector<std::uint8_t> Encode(const SampleBuffer& buffer);
    static bool Write(const std::filesystem::path& path, const SampleBuffer& buffer);
};

} // namespace synth
