/*
 * Loads shaders on first request and keeps them by name. A failed load is stored as a null entry,
 * so later requests return null at once without reading the file or logging again.
 */
#include "engine/gfx/ShaderLibrary.h"

#include "engine/io/Log.h"

namespace eng {
namespace {

// A shader name becomes a path under the shader folder, so it must not climb out of it.
bool IsSafeName(std::string_view name) {
    // Joining a path with an absolute one discards the left side, so a leading slash would bypass
    // the shader folder.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) {
        return false;
    }
    for (const auto& part : std::filesystem::path(name)) {
        if (part == ".." || part == ".") {
            return false;
        }
    }
    return true;
}

} // namespace

const Shader* ShaderLibrary::Get(std::string_view name) {
    if (auto it = m_Shaders.find(name); it != m_Shaders.end()) {
        return it->second.get();
    }
    std::unique_ptr<Shader> shader;
    std::string error;
    if (!IsSafeName(name)) {
        error = "bad shader name";
    } else {
        std::string file(name);
        file += ".glsl";
        shader = Shader::FromFile(m_Dir / file, std::string(name), m_Dir, error);
    }
    if (!shader) {
        std::string line = "shader \"";
        line += name;
        line += "\": ";
        line += error;
        Log::Error(line);
    }
    // Taken before the move; the pointer stays valid while the library lives, since entries are
    // not removed.
    const Shader* result = shader.get();
    m_Shaders.emplace(std::string(name), std::move(shader));
    return result;
}

} // namespace eng
