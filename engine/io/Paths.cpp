#include "engine/io/Paths.h"

#include <cstdlib>
#include <utility>

namespace eng {
namespace {

std::filesystem::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "vorlamere";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "vorlamere";
    }
    return std::filesystem::current_path() / "vorlamere-data";
}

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
    return Override().empty() ? DefaultDataDir() : Override();
}

void Paths::SetPersistentDataDir(std::filesystem::path dir) {
    Override() = std::move(dir);
}

std::filesystem::path Paths::CacheDir() {
    // The base directory specification has relative values ignored.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && *xdg == '/') {
        return std::filesystem::path(xdg) / "vorlamere";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".cache" / "vorlamere";
    }
    return {};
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
