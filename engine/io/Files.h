#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file helpers. Writes go to a temporary file in the same folder which is
// then renamed over the target, so a reader sees either the old or the new file,
// never a torn one, even if the process dies mid-write.
class Files {
public:
    static std::optional<std::string> ReadAll(const std::filesystem::path& path);

    // `durable` also flushes the data to the disk before the rename; that only
    // matters for power loss and costs a disk round trip. On failure `error`, when
    // given, says which step failed and why.
    static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes, bool durable = false,
                            std::string* error = nullptr);

    // The temporary name used by WriteAtomic: a dot file with a suffix, so it can
    // never be mistaken for a file that the game reads.
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);
    static bool IsTempPath(const std::filesystem::path& path);

    // Removes temporaries left behind by an earlier run that died mid-write.
    static void RemoveStaleTemps(const std::filesystem::path& dir);
};

} // namespace eng
