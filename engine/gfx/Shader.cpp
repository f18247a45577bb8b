/*
 * Turns one GLSL source into linked programs, one for each variant. The text is first flattened by
 * expanding its includes, then each variant compiles that same body twice, once per stage, with
 * different defines in front. Linking also records the active uniforms, so later location lookups
 * search a list instead of asking GL. Failures travel up through `error`, and FromFile puts the
 * file's path before them.
 */
#include "engine/gfx/Shader.h"

#include "engine/io/Files.h"

#include <epoxy/gl.h>

namespace eng {
namespace {

constexpr int kMaxIncludeDepth = 4;

// Appends `source` to `out` line by line, replacing each include line with the expanded text of
// its file. Only a line that starts with #include in its first column counts. Nested includes are
// looked up in the same `dir`, and a file included twice is pasted twice.
bool ExpandIncludes(std::string_view source, const std::filesystem::path& dir, int depth, std::string& out,
                    std::string& error) {
    size_t pos = 0;
    while (pos < source.size()) {
        size_t end = source.find('\n', pos);
        if (end == std::string_view::npos) {
            end = source.size();
        }
        // The last line may lack a newline; `end` is then the source's size, and the next `pos`
        // ends the loop.
        const std::string_view line = source.substr(pos, end - pos);
        pos = end + 1;
        if (!line.starts_with("#include")) {
            out += line;
            out += '\n';
            continue;
        }
        const size_t open = line.find('"');
        // Without an opening quote `close` becomes npos too, so a malformed line gives an empty
        // file name and is rejected below.
        const size_t close = open == std::string_view::npos ? open : line.find('"', open + 1);
        const std::string_view file =
            close == std::string_view::npos ? std::string_view() : line.substr(open + 1, close - open - 1);
        // Only plain names of files next to the shader: an include never leaves the folder.
        if (file.empty() || file.find('/') != std::string_view::npos ||
            file.find('\\') != std::string_view::npos || file.starts_with(".") || depth >= kMaxIncludeDepth) {
            error = "bad include line: ";
            error += line;
            return false;
        }
        const auto text = Files::ReadAll(dir / std::string(file));
        if (!text) {
            error = "cannot read included file ";
            error += file;
            return false;
        }
        // The shader itself is depth 0, so files may nest four deep, and a file that includes
        // itself ends in an error instead of endless recursion.
        if (!ExpandIncludes(*text, dir, depth + 1, out, error)) {
            return false;
        }
    }
    return true;
}

unsigned CompileStage(GLenum stage, const std::string& body, const char* defines, std::string& error) {
    std::string text = "#version 330 core\n";
    text += stage == GL_VERTEX_SHADER ? "#define VERTEX 1\n" : "#define FRAGMENT 1\n";
    text += defines;
    text += body;
    const unsigned id = glCreateShader(stage);
    const char* src = text.c_str();
    glShaderSource(id, 1, &src, nullptr);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[2048] = {};
        glGetShaderInfoLog(id, sizeof(log) - 1, nullptr, log);
        error = stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ";
        error += log;
        glDeleteShader(id);
        return 0;
    }
    return id;
}

} // namespace

std::unique_ptr<Shader> Shader::FromFile(const std::filesystem::path& file, std::string name,
                                         const std::filesystem::path& includeDir, std::string& error) {
    const auto text = Files::ReadAll(file);
    if (!text) {
        error = "cannot read shader file " + file.string();
        return nullptr;
    }
    auto shader = FromSource(*text, std::move(name), error, includeDir);
    if (!shader) {
        error = file.string() + ": " + error;
    }
    return shader;
}

std::unique_ptr<Shader> Shader::FromSource(std::string_view source, std::string name, std::string& error,
                                           const std::filesystem::path& includeDir) {
    std::string body;
    if (!ExpandIncludes(source, includeDir, 0, body, error)) {
        return nullptr;
    }
    std::unique_ptr<Shader> shader(new Shader());
    shader->m_Name = std::move(name);
    // The order must match the values of ShaderVariant, since At uses the enum as an index.
    constexpr const char* kDefines[kVariantCount] = {"", "#define CLIPPED 1\n"};
    for (int v = 0; v < kVariantCount; ++v) {
        // If the second variant fails, destroying `shader` also deletes the program of the first.
        if (!Link(body, kDefines[v], shader->m_Variants[v], error)) {
            return nullptr;
        }
    }
    return shader;
}

bool Shader::Link(const std::string& body, const char* defines, Variant& out, std::string& error) {
    const unsigned vs = CompileStage(GL_VERTEX_SHADER, body, defines, error);
    if (vs == 0) {
        return false;
    }
    const unsigned fs = CompileStage(GL_FRAGMENT_SHADER, body, defines, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    // Stored in `out` before linking, so that the Shader's destructor frees the program even when
    // the link fails.
    out.m_Program = glCreateProgram();
    glAttachShader(out.m_Program, vs);
    glAttachShader(out.m_Program, fs);
    // Attribute slots take effect only at link time, so they are bound before glLinkProgram.
    // SpriteBatch sets up its vertex layout once with these slots and uses it with every shader.
    glBindAttribLocation(out.m_Program, kPositionSlot, "a_Position");
    glBindAttribLocation(out.m_Program, kUvSlot, "a_Uv");
    glBindAttribLocation(out.m_Program, kColorSlot, "a_Color");
    glLinkProgram(out.m_Program);
    // Attached shaders are only marked for deletion here; GL frees them together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(out.m_Program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[2048] = {};
        glGetProgramInfoLog(out.m_Program, sizeof(log) - 1, nullptr, log);
        error = "link: ";
        error += log;
        return false;
    }
    GLint count = 0;
    glGetProgramiv(out.m_Program, GL_ACTIVE_UNIFORMS, &count);
    // Uniforms the compiler dropped are not listed, and an array appears as "name[0]". Each
    // variant keeps its own list because locations can differ between programs.
    for (GLint i = 0; i < count; ++i) {
        char uniformName[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(out.m_Program, static_cast<GLuint>(i), sizeof(uniformName) - 1, nullptr, &size,
                           &type, uniformName);
        out.m_Uniforms.push_back({uniformName, glGetUniformLocation(out.m_Program, uniformName), type});
    }
    return true;
}

Shader::~Shader() {
    for (const Variant& v : m_Variants) {
        if (v.m_Program != 0) {
            glDeleteProgram(v.m_Program);
        }
    }
}

// A value outside the range, MaxCount included, falls back to the plain variant.
const Shader::Variant& Shader::At(ShaderVariant variant) const {
    const int index = static_cast<int>(variant);
    return m_Variants[index >= 0 && index < kVariantCount ? index : 0];
}

// Gives -1 for a uniform this variant does not use; callers test for that before sending a value.
int Shader::Location(std::string_view uniform, ShaderVariant variant) const {
    for (const auto& u : At(variant).m_Uniforms) {
        if (u.m_Name == uniform) {
            return u.m_Location;
        }
    }
    return -1;
}

} // namespace eng
