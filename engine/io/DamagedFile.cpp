/*
 * Moves an unusable file to a free name in its own folder and logs the outcome. KeepAside takes
 * one time stamp, builds candidate names with AsideName and offers them to RenameNoReplace until
 * one is free or another error ends the search. The name check and the rename are a single system
 * call, so a copy made meanwhile by another process is not overwritten.
 */
#include "engine/io/DamagedFile.h"

#include "engine/io/Log.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <system_error>
#include <unistd.h>

namespace eng {
namespace {

// Eight date digits, T, six time digits and Z make 16 characters, well within the buffer. The
// stamp stops at whole seconds, so two files set aside within one second need the counter.
std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const size_t length = std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return std::string(text, length);
}

std::filesystem::path AsideName(const std::filesystem::path& file, const std::string& stamp, int counter) {
    std::filesystem::path aside = file;
    std::string suffix = ".corrupt-";
    suffix += stamp;
    if (counter > 0) {
        suffix += '-';
        suffix += std::to_string(counter);
    }
    // += extends the last name without adding a separator, so the copy stays in the same folder
    // and a rename or hard link does not cross file systems.
    aside += suffix;
    return aside;
}

// 0, or the errno of the failure; EEXIST when `to` is taken, which is never replaced.
int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without that flag: a hard link cannot replace a name either.
    // Should the old name survive, the data is still safe under the new one.
    if (::link(from.c_str(), to.c_str()) != 0) {
        return errno;
    }
    ::unlink(from.c_str());
    return 0;
}

} // namespace

std::optional<std::filesystem::path> DamagedFile::KeepAside(const std::filesystem::path& file,
                                                            std::string_view reader,
                                                            std::chrono::system_clock::time_point now) {
    const std::string stamp = UtcStamp(now);
    std::filesystem::path aside;
    // Starting as EEXIST lets the loop in; counters 0 to 999 give up to 1000 names.
    int error = EEXIST;
    for (int counter = 0; counter <= MaxCounter && error == EEXIST; ++counter) {
        aside = AsideName(file, stamp, counter);
        error = RenameNoReplace(file, aside);
    }
    std::string line(reader);
    line += ": ";
    line += file.string();
    if (error == 0) {
        line += " is damaged; kept as ";
        line += aside.string();
        Log::Warning(line);
        return aside;
    }
    // Either every name was taken or another error stopped the search; `aside` is the last name
    // tried.
    line += " is damaged and could not be kept as ";
    line += aside.string();
    line += " (";
    line += std::generic_category().message(error);
    line += "); it is left in place";
    Log::Warning(line);
    return std::nullopt;
}

} // namespace eng
