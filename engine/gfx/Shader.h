#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// One GLSL program made from a single source file that holds both stages: the
// file is compiled twice, once with VERTEX and once with FRAGMENT defined.
// `#include "File.glsl"` lines pull in shared code from the include folder.
class Shader {
public:
    struct Uniform {
        std::string m_Name;
        int m_Location = -1;
        unsigned m_Type = 0;
    };

    static std::unique_ptr<Shader> FromFile(const std::filesystem::path& file, std::string name,
                                            const std::filesystem::path& includeDir, std::string& error);
    static std::unique_ptr<Shader> FromSource(std::string_view source, std::string name, std::string& error,
                                              const std::filesystem::path& includeDir = {});
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    const std::string& Name() const { return m_Name; }
    unsigned Program() const { return m_Program; }
    int Location(std::string_view uniform) const;
    const std::vector<Uniform>& Uniforms() const { return m_Uniforms; }

    // Vertex attribute slots every shader of the engine declares.
    static constexpr unsigned kPositionSlot = 0;
    static constexpr unsigned kUvSlot = 1;
    static constexpr unsigned kColorSlot = 2;

private:
    Shader() = default;

    std::string m_Name;
    unsigned m_Program = 0;
    std::vector<Uniform> m_Uniforms;
};

} // namespace eng
