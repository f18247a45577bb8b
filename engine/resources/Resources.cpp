/*
 * Finds resource files by path, loads them through a loader chosen by type, and caches the
 * results. A load checks the path, then the cache, then the loaders, and only then searches the
 * disk. Asynchronous requests wait in a queue until CompletePending runs them as ordinary loads on
 * the calling thread. All of it shares one State with no locking, so calls must not overlap across
 * threads.
 */
#include "engine/resources/Resources.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/TextAsset.h"
#include "engine/templates/ObjectTemplate.h"

#include <map>
#include <system_error>
#include <unordered_map>

namespace eng {
namespace {

struct LoaderEntry {
    // The pointer has lost its type here. Casting it back is correct because loaders and cache
    // entries are both found by the type that was asked for.
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string&)> load;
};

struct Pending {
    std::string path;
    std::function<void(std::string_view)> complete;
};

struct State {
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    // The type is part of the key because one path can be loaded as several types: the same .json
    // file can be both an AnimationClip and a TextAsset, each with its own entry.
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> cache;
    std::vector<Pending> pending;
    std::vector<Pending> running;
    bool builtins = false;
};

State& Get() {
    // Built on first use, so loaders can be registered during static initialisation in whatever
    // order the files start up.
    static State state;
    return state;
}

// Reads the whole file, then hands the text to `parse`.
template <typename T, typename Parse>
void RegisterFileLoader(std::vector<std::string> extensions, Parse parse) {
    Resources::RegisterLoader<T>(
        std::move(extensions),
        [parse](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<T> {
            std::optional<std::string> text = Files::ReadAll(file);
            if (!text) {
                error = "cannot be read";
                return nullptr;
            }
            return parse(std::move(*text), file, error);
        });
}

void EnsureBuiltins() {
    State& s = Get();
    if (s.builtins) {
        return;
    }
    s.builtins = true;
    using std::filesystem::path;
    RegisterFileLoader<ObjectTemplate>({".json"}, [](std::string text, const path& file, std::string& error) {
        return std::shared_ptr<ObjectTemplate>(ObjectTemplate::Parse(text, file.string(), error));
    });
    RegisterFileLoader<AnimationClip>({".json"}, [](std::string text, const path& file, std::string& error) {
        return AnimationClip::Parse(text, file.string(), file.stem().string(), error);
    });
    RegisterFileLoader<AnimatorController>({".json"},
                                           [](std::string text, const path& file, std::string& error) {
                                               return AnimatorController::Parse(text, file.string(), error);
                                           });
    // The order decides between files that differ only in extension: if notes.txt and notes.json
    // lie in the same folder, "notes" loads notes.txt.
    RegisterFileLoader<TextAsset>({".txt", ".bytes", ".json", ".csv", ".xml", ".html"},
                                  [](std::string text, const path&, std::string&) {
                                      return std::make_shared<TextAsset>(std::move(text));
                                  });
}

// A resource path names a file below the resource folders and nothing else:
// no absolute path, no way up and out.
bool IsSafe(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Whole path parts are compared, so "a..b" passes, while "a/../b" is refused even though it
    // would stay inside the folder.
    for (const auto& part : std::filesystem::path(path)) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions) {
    // Locate can be called directly, without the check in LoadErased, so it makes its own.
    if (!IsSafe(path)) {
        return std::nullopt;
    }
    const std::filesystem::path roots[] = {Paths::GeneratedResourcesDir(), Paths::AssetsDir() / "Resources"};
    for (const auto& root : roots) {
        // Joining a name to an empty root would give a path relative to the working directory.
        if (root.empty()) {
            continue;
        }
        // Extensions are tried within one root before moving to the next, so a generated file with
        // the last extension still wins over an asset with the first.
        for (const std::string& ext : extensions) {
            // The extension is appended as text. "menu.v2" with ".json" gives "menu.v2.json",
            // where replacing the extension would give "menu.json".
            std::string name(path);
            name += ext;
            std::filesystem::path candidate = root / name;
            std::error_code ec;
            // With the error code, a failed lookup counts as not found instead of throwing.
            if (std::filesystem::is_regular_file(candidate, ec)) {
                return candidate;
            }
        }
    }
    return std::nullopt;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path) {
    EnsureBuiltins();
    State& s = Get();
    if (!IsSafe(path)) {
        std::string text = "resource path refused: \"";
        text += path;
        text += "\"";
        Log::Error(text);
        return nullptr;
    }
    const auto key = std::make_pair(std::string(path), type);
    if (const auto it = s.cache.find(key); it != s.cache.end()) {
        return it->second;
    }
    const auto loader = s.loaders.find(type);
    if (loader == s.loaders.end()) {
        std::string text = "no loader for the type of resource \"";
        text += path;
        text += "\"";
        Log::Error(text);
        return nullptr;
    }
    const std::optional<std::filesystem::path> file = Locate(path, loader->second.extensions);
    // A missing file is not logged, unlike a refused path, a type without a loader or a file that
    // fails to load, so callers may probe for optional resources.
    if (!file) {
        return nullptr;
    }
    std::string error;
    std::shared_ptr<void> asset = loader->second.load(*file, error);
    if (!asset) {
        std::string text = file->string();
        text += ": ";
        text += error.empty() ? std::string("does not load") : error;
        Log::Error(text);
        return nullptr;
    }
    // Only successes are cached. A missing or broken file is tried again on the next call, so a
    // file added or mended later is picked up.
    s.cache.emplace(key, asset);
    return asset;
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader) {
    Get().loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

void Resources::Enqueue(std::string path, std::function<void(std::string_view)> complete) {
    Get().pending.push_back({std::move(path), std::move(complete)});
}

void Resources::CompletePending() {
    State& s = Get();
    if (s.pending.empty()) {
        return;
    }
    // A completion may ask for more; those wait for the next frame.
    std::swap(s.pending, s.running);
    // Completions may enqueue while this loop runs. They add to pending, not to the list being
    // walked, so its iterators stay valid.
    for (const Pending& p : s.running) {
        p.complete(p.path);
    }
    // Clearing destroys the callbacks and with them their share of each request, but keeps the
    // capacity for the next swap.
    s.running.clear();
}

void Resources::Unload(std::string_view path) {
    // Only the path is compared, so its entries for every type go together. The text must match
    // exactly as it was loaded.
    std::erase_if(Get().cache, [path](const auto& entry) { return entry.first.first == path; });
}

int Resources::UnloadUnused() {
    return static_cast<int>(
        std::erase_if(Get().cache, [](const auto& entry) { return entry.second.use_count() == 1; }));
}

void Resources::Reset() {
    State& s = Get();
    s.cache.clear();
    // The callbacks of dropped requests are not run, so a caller still holding such a request
    // should not wait for it. The running list is left alone, because a completion may call Reset
    // while CompletePending is walking it.
    s.pending.clear();
}

} // namespace eng
