/*
 * Works out the game's folders from the environment, build-time defaults and values set at run
 * time. The replaceable paths live in function-local statics, so they are ready at first use, even
 * from another static's initialiser. Setters affect later calls; a path already handed out is a
 * copy and stays as it was.
 */
#include "engine/io/Paths.h"

#include <cstdlib>
#include <utility>

namespace eng {
namespace {

// The game's folder under an XDG base directory. A relative value is taken as
// unset: it would name a different folder from every working directory.
std::filesystem::path XdgDir(const char* variable, const char* underHome, const char* withoutHome) {
    // With `/x` the result is the game's folder inside `/x`; with `x` or an empty value the search
    // moves on to HOME.
    if (const char* xdg = std::getenv(variable); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "vorlamere";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / underHome / "vorlamere";
    }
    // Without a usable HOME the folder depends on the working directory at the time of the call.
    return std::filesystem::current_path() / withoutHome;
}

// Empty means no override, so setting an empty path brings back the XDG default.
std::filesystem::path& Override() {
    static std::filesystem::path dir;
    return dir;
}

std::filesystem::path& Assets() {
#ifdef VORLA_ASSETS_DIR
    static std::filesystem::path dir = VORLA_ASSETS_DIR;
#else
    static std::filesystem::path dir = "assets";
#endif
    return dir;
}

std::filesystem::path& Generated() {
#ifdef VORLA_GENERATED_RESOURCES_DIR
    static std::filesystem::path dir = VORLA_GENERATED_RESOURCES_DIR;
#else
    static std::filesystem::path dir;
#endif
    return dir;
}

} // namespace

std::filesystem::path Paths::PersistentDataDir() {
    // An override is used exactly as given, with no game folder appended. Settings and cache do
    // not look at it.
    return Override().empty() ? XdgDir("XDG_DATA_HOME", ".local/share", "vorlamere-data") : Override();
}

std::filesystem::path Paths::SettingsDir() {
    return XdgDir("XDG_CONFIG_HOME", ".config", "vorlamere-settings");
}

void Paths::SetPersistentDataDir(std::filesystem::path dir) {
    Override() = std::move(dir);
}

std::filesystem::path Paths::CacheDir() {
    return XdgDir("XDG_CACHE_HOME", ".cache", "vorlamere-cache");
}

std::filesystem::path Paths::AssetsDir() {
    return Assets();
}

void Paths::SetAssetsDir(std::filesystem::path dir) {
    Assets() = std::move(dir);
}

std::filesystem::path Paths::GeneratedResourcesDir() {
    return Generated();
}

void Paths::SetGeneratedResourcesDir(std::filesystem::path dir) {
    Generated() = std::move(dir);
}

} // namespace eng
