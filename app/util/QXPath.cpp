/*
 * Builds and tests the game's paths. The project, resources and writable paths all derive from one
 * stored data path, so replacing it moves them together for later calls.
 */
#include "app/util/QXPath.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

std::string& DataPath() {
    // Worked out on first use; a later change of the current folder does not alter it.
    static std::string path = [] {
        std::error_code error;
        std::filesystem::path current = std::filesystem::current_path(error);
        if (error) {
            current = ".";
        }
        return (current / "assets").generic_string();
    }();
    return path;
}

} // namespace

void QXPath::SetPlatformDataPath(std::string path) {
    // Give it without a trailing slash: the project and writable paths cut off its last name.
    DataPath() = std::move(path);
}

std::string QXPath::GetPlatformDataPath() {
    return DataPath();
}

std::string QXPath::GetProjectPath() {
    const std::string data = GetPlatformDataPath();
    // "D:/game/assets" gives "D:/game/", slash kept; six characters or fewer give an empty string.
    return data.size() > 6 ? data.substr(0, data.size() - 6) : std::string();
}

std::string QXPath::GetResourcesFullPath() {
    return GetPlatformDataPath() + ResourcePathName;
}

bool QXPath::Exists(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    std::error_code error;
    // A relative path is resolved against the current folder, not the data path.
    const auto full = std::filesystem::absolute(path, error);
    return !error && std::filesystem::is_regular_file(full, error);
}

std::string QXPath::GetResourcePath(const std::string& name, bool withAssets) {
    std::string path = withAssets ? AssetsPathName : "";
    path += ResourcePathName;
    path += name;
    return path;
}

std::optional<std::string> QXPath::ToResourceRelative(const std::string& path) {
    const std::string resources = GetResourcesFullPath();
    // The text must match exactly, case and slashes included. With data path "D:/g/assets",
    // "D:/g/assets/Resources/ui/a.png" becomes "ui/a.png".
    const auto at = path.find(resources);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    std::string relative = path;
    relative.erase(at, resources.size());
    return relative;
}

std::string QXPath::GetDirectory(const std::string& path) {
    std::string forward = path;
    // Done first, because outside Windows a backslash is an ordinary character and would not split
    // folders.
    std::replace(forward.begin(), forward.end(), '\\', '/');
    std::error_code error;
    auto full = std::filesystem::absolute(forward, error);
    if (error) {
        full = forward;
    }
    return full.parent_path().generic_string();
}

std::string QXPath::GetWritablePath(const std::string& fileName) {
    // An absolute fileName replaces the folder instead of being joined to it.
    return (std::filesystem::path(GetPlatformDataPath()).parent_path() / fileName).generic_string();
}
