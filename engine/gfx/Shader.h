#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Programs of one shader: drawing without clipping skips the clipping code,
// which the software rasteriser would otherwise run for every pixel.
enum class ShaderVariant { Plain = 0, Clipped = 1, MaxCount = 2 };

// One GLSL source file that holds both stages: each stage is compiled with
// VERTEX or FRAGMENT defined, and each variant once more with CLIPPED defined
// for the clipped one. `#include "File.glsl"` lines pull in shared code from
// the include folder.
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
    unsigned Program(ShaderVariant variant = ShaderVariant::Plain) const { return At(variant).m_Program; }
    int Location(std::string_view uniform, ShaderVariant variant = ShaderVariant::Plain) const;

    // Vertex attribute slots every shader of the engine declares.
    static constexpr unsigned kPositionSlot = 0;
    static constexpr unsigned kUvSlot = 1;
    static constexpr unsigned kColorSlot = 2;

    static constexpr int kVariantCount = static_cast<int>(ShaderVariant::MaxCount);

private:
    struct Variant {
        unsigned m_Program = 0;
        std::vector<Uniform> m_Uniforms;
    };

    Shader() = default;
    const Variant& At(ShaderVariant variant) const;
    static bool Link(const std::string& body, const char* defines, Variant& out, std::string& error);

    std::string m_Name;
    Variant m_Variants[kVariantCount];
};

} // namespace eng
