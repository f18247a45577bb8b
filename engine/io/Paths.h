#pragma once

#include <filesystem>

namespace eng {

// Where the player's files live. The default follows the XDG base directories;
// `--data-dir` and tests point it elsewhere before anything is read or written.
class Paths {
public:
    static std::filesystem::path PersistentDataDir();
    static void SetPersistentDataDir(std::filesystem::path dir);
};

} // namespace eng
