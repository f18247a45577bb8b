#pragma once

#include "tools/synth/catalog/SoundEntry.h"

#include <filesystem>
#include <string>
#include <vector>

namespace synth {

// Every clip of the game with its row of the sound table. The data set's sound
// category is made from Manifest(); the clips from WriteAll().
class SoundCatalog {
public:
    static const std::vector<SoundEntry>& Entries();
    static std::string Manifest();
    // Renders every clip to <resourcesDir>/<path>.wav; false and a message on the first failure.
    static bool WriteAll(const std::filesystem::path& resourcesDir, std::string& error);
};

} // namespace synth
