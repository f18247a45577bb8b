#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

namespace eng {

// What every reader does with a file that is there but cannot be used (settings,
// save records, service clients' caches): the file is renamed beside itself to
// `<name>.corrupt-<UTC stamp>`, with `-1`, `-2`, ... appended while that name is
// taken, so the player's data is never deleted and no earlier copy is replaced.
// One warning names both paths. When the rename fails the file stays where it
// is and the warning says why.
class DamagedFile {
public:
    // The largest counter tried before giving up on a free name.
    static constexpr int MaxCounter = 999;

    // `reader` starts the log line ("preferences", "save file"). Gives the path
    // the file now has, or nothing when it could not be moved.
    static std::optional<std::filesystem::path>
    KeepAside(const std::filesystem::path& file, std::string_view reader,
              std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
};

} // namespace eng
