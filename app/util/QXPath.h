#pragma once

#include <optional>
#include <string>

// Paths of the game's own folders, as the editor tools and the data loaders name
// them. On the desktop the data path is the assets folder: set once at start-up
// (the current folder's "assets" until then), so GetProjectPath is the folder
// that holds it.
class QXPath {
public:
    static constexpr const char* ResourcePathName = "/Resources/";
    static constexpr const char* AssetsPathName = "/Assets/";

    static void SetPlatformDataPath(std::string path);
    static std::string GetPlatformDataPath();
    // The data path less its last six characters (the "assets" folder name).
    static std::string GetProjectPath();
    static std::string GetResourcesFullPath();

    // A regular file exists there.
    static bool Exists(const std::string& path);
    static std::string GetResourcePath(const std::string& name, bool withAssets);
    // None when the path lies outside the resources folder.
    static std::optional<std::string> ToResourceRelative(const std::string& path);
    // The full path less its file name, with forward slashes.
    static std::string GetDirectory(const std::string& path);
    // A file beside the data folder.
    static std::string GetWritablePath(const std::string& fileName);
};
