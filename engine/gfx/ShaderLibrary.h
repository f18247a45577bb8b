#pragma once

#include "engine/gfx/Shader.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// Shaders by name. A name such as "Unlit/Transparent Colored" is the file
// "Unlit/Transparent Colored.glsl" under the shader folder; a shader that fails
// to load is reported once and then stays missing.
class ShaderLibrary {
public:
    explicit ShaderLibrary(std::filesystem::path dir) : m_Dir(std::move(dir)) {}

    const Shader* Get(std::string_view name);
    const std::filesystem::path& Dir() const { return m_Dir; }

    // The plain sprite look that every renderer falls back to.
    static constexpr std::string_view kSpriteShader = "Unlit/Transparent Colored";

private:
    std::filesystem::path m_Dir;
    std::map<std::string, std::unique_ptr<Shader>, std::less<>> m_Shaders;
};

} // namespace eng
