#pragma once

#include <cstdint>
#include <string>
#include <vector>

// File operations of the editor tools. A missing file or folder gives an empty
// result or does nothing; no operation throws.
class QXFile {
public:
    // Files of the folder and all its subfolders whose name matches the pattern
    // ('*' any run of characters, '?' one character).
    static std::vector<std::string> GetFiles(const std::string& folder, const std::string& pattern);
    // Files of the folder itself.
    static std::vector<std::string> GetFiles(const std::string& folder);
    static std::vector<std::string> GetDirectories(const std::string& folder);

    static bool Copy(const std::string& source, const std::string& destination, bool overwrite);
    static bool Move(const std::string& source, const std::string& destination);
    static bool Delete(const std::string& path);
    // Same folder and extension, new name; backslashes become slashes.
    static std::string ChangeFileName(const std::string& path, const std::string& newName);
    // 0 for a missing file.
    static std::uintmax_t GetSize(const std::string& path);

private:
    static bool MatchesPattern(const std::string& name, const std::string& pattern);
};
