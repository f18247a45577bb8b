/*
 * Reads whole files and replaces them through a temporary neighbour. WriteAtomic creates the
 * temporary, fills it, optionally flushes it, closes it and then renames it; a failure after
 * creation removes it again. TempPathFor and IsTempPath share one naming pattern, which lets
 * RemoveStaleTemps find leftovers.
 */
#include "engine/io/Files.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace eng {
namespace {

constexpr std::string_view kTempSuffix = ".writing";

// write may take fewer bytes than offered: 4 of 10 leaves 6 for the next round. Empty input
// succeeds at once, which gives an empty file.
bool WriteFully(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

std::optional<std::string> Files::ReadAll(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return std::nullopt;
    }
    std::string data;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        data.append(buffer, n);
    }
    // fread returns 0 both at the end and on an error, so ferror decides; a partial read is
    // dropped. An empty file gives an empty string, not nullopt.
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return std::nullopt;
    }
    return data;
}

// `prefs.json` becomes `.prefs.json.writing` in the same folder, as rename cannot cross file
// systems.
std::filesystem::path Files::TempPathFor(const std::filesystem::path& path) {
    std::string name(1, '.');
    name.append(path.filename().string()).append(kTempSuffix);
    return path.parent_path() / name;
}

bool Files::IsTempPath(const std::filesystem::path& path) {
    const std::string name = path.filename().string();
    // The suffix has 8 characters, so a match needs at least 10: `.a.writing` passes, while
    // `.writing` and `..writing` do not.
    return name.size() > kTempSuffix.size() + 1 && name.front() == '.' && name.ends_with(kTempSuffix);
}

bool Files::WriteAtomic(const std::filesystem::path& path, std::string_view bytes, bool durable,
                        std::string* error) {
    const auto fail = [&](const char* step, int code) {
        if (error != nullptr) {
            *error = step;
            *error += ' ';
            *error += path.string();
            *error += ": ";
            *error += std::generic_category().message(code);
        }
        return false;
    };
    std::error_code ec;
    if (path.has_parent_path()) {
        // An error here is not reported on its own; if the folder is missing, the open below fails
        // and reports it.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    const std::filesystem::path temp = TempPathFor(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return fail("cannot create a temporary file for", errno);
    }
    // The first failure is kept with its errno, because the close and unlink that follow may
    // change errno.
    const char* step = nullptr;
    int code = 0;
    if (!WriteFully(fd, bytes)) {
        step = "cannot write";
        code = errno;
    } else if (durable && ::fsync(fd) != 0) {
        step = "cannot flush";
        code = errno;
    }
    // Some file systems report a failed write only at close, so this must succeed before the old
    // file is replaced.
    if (::close(fd) != 0 && step == nullptr) {
        step = "cannot write";
        code = errno;
    }
    if (step == nullptr && std::rename(temp.c_str(), path.c_str()) != 0) {
        step = "cannot replace";
        code = errno;
    }
    if (step != nullptr) {
        ::unlink(temp.c_str());
        return fail(step, code);
    }
    return true;
}

// Must not run while WriteAtomic is busy in `dir`, since a live temporary looks the same as a
// stale one. Subfolders are not searched.
void Files::RemoveStaleTemps(const std::filesystem::path& dir) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.is_regular_file(ec) && IsTempPath(entry.path())) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
}

} // namespace eng
