/*
 * Turns resource paths into atlases and textures and remembers the outcome of each lookup,
 * failures included. Load and LoadTexture share one course: look in the cache, check the path, try
 * the files on disk, log a warning if nothing came of it, then store the result. The library owns
 * what it loads and hands out raw pointers, which last until Clear or SetRoot.
 */
#include "toolkit/render/AtlasLibrary.h"

#include "engine/gfx/Texture.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "toolkit/render/Atlas.h"

namespace tk {

AtlasLibrary& AtlasLibrary::Get() {
    static AtlasLibrary library;
    return library;
}

AtlasLibrary::AtlasLibrary() = default;
AtlasLibrary::~AtlasLibrary() = default;

void AtlasLibrary::SetRoot(std::filesystem::path root) {
    m_Root = std::move(root);
    // Cache keys are relative to the root, so entries found under the old root would answer for
    // the new one.
    Clear();
}

// Pointers handed out earlier dangle after this. Paths that failed before are tried again on their
// next use.
void AtlasLibrary::Clear() {
    m_LoadOrder.clear();
    m_Atlases.clear();
    m_Textures.clear();
}

std::filesystem::path AtlasLibrary::Root() const {
    return m_Root.empty() ? eng::Paths::AssetsDir() / "Resources" : m_Root;
}

bool AtlasLibrary::SafePath(std::string_view path) const {
    // Paths come from templates: they stay inside the resource folder.
    const std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) {
        return false;
    }
    for (const auto& part : p) {
        // Whole path parts are compared, so "a/../b" is refused while a name such as "a..b"
        // passes.
        if (part == "..") {
            return false;
        }
    }
    return true;
}

Atlas* AtlasLibrary::Load(std::string_view path) {
    if (const auto it = m_Atlases.find(path); it != m_Atlases.end()) {
        return it->second.get();
    }
    std::unique_ptr<Atlas> atlas;
    std::string error = "unsafe atlas path";
    if (SafePath(path)) {
        const std::filesystem::path base = Root() / std::filesystem::path(path);
        std::filesystem::path json = base;
        // Appending keeps dots in the name: "Name.v2" becomes "Name.v2.json", where
        // replace_extension would lose ".v2".
        json += ".json";
        error.clear();
        if (std::filesystem::is_regular_file(json)) {
            atlas = Atlas::FromJson(json, error);
        } else if (std::filesystem::is_directory(base)) {
            atlas = Atlas::FromSvgFolder(base, error);
        } else {
            error = "no atlas at ";
            error += base.string();
        }
    }
    if (!atlas) {
        std::string text = "atlas \"";
        text += path;
        text += "\": ";
        text += error;
        eng::Log::Warning(text);
    }
    Atlas* raw = atlas.get();
    // A null result is stored as well; that is what keeps a failing path from being read and
    // logged again.
    m_Atlases.emplace(std::string(path), std::move(atlas));
    if (raw != nullptr) {
        // Keyed by the last part, so "Atlas/Name" is found as "Name". Failed loads stay out, so a
        // match in FindLoaded is never null.
        m_LoadOrder.emplace_back(std::filesystem::path(path).filename().string(), raw);
    }
    return raw;
}

Atlas* AtlasLibrary::FindLoaded(std::string_view name) const {
    for (const auto& [loadedName, atlas] : m_LoadOrder) {
        if (loadedName == name) {
            return atlas;
        }
    }
    return nullptr;
}

const eng::Texture* AtlasLibrary::LoadTexture(std::string_view path) {
    if (const auto it = m_Textures.find(path); it != m_Textures.end()) {
        return it->second.get();
    }
    std::unique_ptr<eng::Texture> texture;
    std::string error = "unsafe texture path";
    if (SafePath(path)) {
        error.clear();
        // PNG is tried before SVG, and the first file that exists ends the search even if it fails
        // to load.
        for (const char* ext : {".png", ".svg"}) {
            std::filesystem::path file = Root() / std::filesystem::path(path);
            file += ext;
            if (std::filesystem::is_regular_file(file)) {
                texture = eng::Texture::FromFile(file, error);
                break;
            }
        }
    }
    if (!texture) {
        std::string text = "texture \"";
        text += path;
        text += "\" is missing";
        // The error is empty when neither file exists, and the message then ends at "is missing".
        if (!error.empty()) {
            text += ": ";
            text += error;
        }
        eng::Log::Warning(text);
    }
    const eng::Texture* raw = texture.get();
    m_Textures.emplace(std::string(path), std::move(texture));
    return raw;
}

} // namespace tk
