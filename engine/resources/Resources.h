#pragma once

#include "engine/resources/ResourceRequest.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace eng {

// Loads resources by path without extension ("Prefab/UI/UI Root"), first from
// the build's generated resources, then from assets/Resources/. What a type
// loads from is told by its loader: the engine brings templates (.json) and
// text assets; other layers register theirs (textures, clips, fonts). Loaded
// resources stay cached until unloaded. A missing resource is an empty result.
class Resources {
public:
    template <typename T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, std::string& error)>;

    template <typename T> static std::shared_ptr<T> Load(std::string_view path) {
        return std::static_pointer_cast<T>(LoadErased(typeid(T), path));
    }

    // Done at the start of the next frame.
    template <typename T> static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        Enqueue(std::string(path), [request](std::string_view p) { request->Complete(Load<T>(p)); });
        return request;
    }

    // Extensions in the order they are tried, each with its dot ("" is the
    // path as given). A later registration for the same type replaces it.
    template <typename T> static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(typeid(T), std::move(extensions),
                       [loader = std::move(loader)](const std::filesystem::path& file, std::string& error) {
                           return std::static_pointer_cast<void>(loader(file, error));
                       });
    }

    // The file a path resolves to with one of the extensions, in search order.
    static std::optional<std::filesystem::path> Locate(std::string_view path,
                                                       const std::vector<std::string>& extensions);

    // Drops the cached resources of a path; holders keep what they have.
    static void Unload(std::string_view path);
    // Drops every cached resource that nobody else holds. Returns how many went.
    static int UnloadUnused();

    // Called by the frame driver.
    static void CompletePending();
    // Forgets the cache and pending requests; the loaders stay.
    static void Reset();

private:
    using ErasedLoader = std::function<std::shared_ptr<void>(const std::filesystem::path&, std::string&)>;

    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path);
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader);
    static void Enqueue(std::string path, std::function<void(std::string_view)> complete);
};

} // namespace eng
