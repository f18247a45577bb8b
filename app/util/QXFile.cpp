/*
 * Lists, copies, moves, deletes and measures files through the error_code forms of
 * std::filesystem, so a file system failure shows up as a short or empty list, false or 0. Copy,
 * Move and Delete first ask QXPath::Exists, so they act on regular files and refuse folders. The
 * listings are sorted because directory iteration promises no order.
 */
#include "app/util/QXFile.h"

#include "app/util/QXPath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

std::vector<std::string> QXFile::GetFiles(const std::string& folder, const std::string& pattern) {
    std::vector<std::string> files;
    std::error_code error;
    // Subfolders that may not be read are passed over instead of ending the walk. A missing folder
    // sets error, and the loop never starts.
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        // A failed type check only drops this entry: increment sets error afresh before the loop
        // tests it again.
        if (it->is_regular_file(error) && MatchesPattern(it->path().filename().string(), pattern)) {
            files.push_back(it->path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> QXFile::GetFiles(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (it->is_regular_file(error)) {
            files.push_back(it->path().string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> QXFile::GetDirectories(const std::string& folder) {
    std::vector<std::string> folders;
    std::error_code error;
    for (fs::directory_iterator it(folder, error); !error && it != fs::directory_iterator();
         it.increment(error)) {
        if (it->is_directory(error)) {
            folders.push_back(it->path().string());
        }
    }
    std::sort(folders.begin(), folders.end());
    return folders;
}

bool QXFile::Copy(const std::string& source, const std::string& destination, bool overwrite) {
    if (!QXPath::Exists(source)) {
        return false;
    }
    std::error_code error;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    // Without overwrite an existing destination is an error, so the file there is kept and the
    // result is false.
    return fs::copy_file(source, destination, options, error) && !error;
}

bool QXFile::Move(const std::string& source, const std::string& destination) {
    if (!QXPath::Exists(source)) {
        return false;
    }
    std::error_code error;
    // There is no overwrite choice here: rename replaces a file already at the destination.
    fs::rename(source, destination, error);
    return !error;
}

bool QXFile::Delete(const std::string& path) {
    if (!QXPath::Exists(path)) {
        return false;
    }
    std::error_code error;
    return fs::remove(path, error) && !error;
}

std::string QXFile::ChangeFileName(const std::string& path, const std::string& newName) {
    std::string forward = path;
    std::replace(forward.begin(), forward.end(), '\\', '/');
    const auto slash = forward.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : forward.substr(0, slash + 1);
    // The dot is looked for in the name alone, so one in a folder name is not taken for an
    // extension.
    const std::string name = slash == std::string::npos ? forward : forward.substr(slash + 1);
    const auto dot = name.rfind('.');
    // Only the last extension is kept, and a name ending in a dot has none: "a\b.c\old.tar.gz"
    // renamed to "new" gives "a/b.c/new.gz".
    const std::string extension =
        dot == std::string::npos || dot + 1 == name.size() ? std::string() : name.substr(dot);
    return folder + newName + extension;
}

std::uintmax_t QXFile::GetSize(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    // On failure file_size returns the largest value of its type, which must not pass for a size.
    return error ? 0 : size;
}

bool QXFile::MatchesPattern(const std::string& name, const std::string& pattern) {
    // Iterative wildcard match: on a mismatch after '*', let the star take one
    // more character. Linear in practice, no recursion on hostile patterns.
    std::size_t n = 0, p = 0, star = std::string::npos, resume = 0;
    // star is the place of the last '*' and resume the name position from which the rest of the
    // pattern was last tried. For "ab.txt" against "*.txt" the star first takes nothing, '.' fails
    // on 'a' and on 'b', and the rest matches once the star holds "ab".
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left at the end match an empty run, so "a*" accepts "a"; any other leftover means no
    // match.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}
