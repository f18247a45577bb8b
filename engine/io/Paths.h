#pragma once

#include <filesystem>

namespace eng {

// Where the player's files live. The default follows the XDG base directories;
// `--data-dir` and tests point it elsewhere before anything is read or written.
class Paths {
public:
    static std::filesystem::path PersistentDataDir();
    static void SetPersistentDataDir(std::filesystem::path dir);

    // The player's own settings (keys, mail account): $XDG_CONFIG_HOME/vorlamere,
    // else ~/.config/vorlamere. Looked up at every call, never created here.
    static std::filesystem::path SettingsDir();

    // Files the program may lose at any time (a shared picture):
    // $XDG_CACHE_HOME/vorlamere, else ~/.cache/vorlamere. Looked up at every call.
    static std::filesystem::path CacheDir();

    // The checked-in assets (Resources/, Scenes/, Shaders/ ...). The build may
    // fix the default with VORLA_ASSETS_DIR; otherwise it is ./assets.
    static std::filesystem::path AssetsDir();
    static void SetAssetsDir(std::filesystem::path dir);

    // Resources the build writes (for example the binary tag data), searched
    // before the assets. Default from VORLA_GENERATED_RESOURCES_DIR, else none.
    static std::filesystem::path GeneratedResourcesDir();
    static void SetGeneratedResourcesDir(std::filesystem::path dir);
};

} // namespace eng
