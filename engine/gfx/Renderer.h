#pragma once

#include "engine/gfx/GfxAssets.h"
#include "engine/gfx/ShaderLibrary.h"
#include "engine/gfx/SpriteBatch.h"
#include "engine/gfx/text/FontLibrary.h"

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Drawable;

// Draws a frame: clears, lets every registered drawable submit its quads and
// flushes the batch. One renderer exists while the program has a window;
// drawables reach it through Current().
class Renderer {
public:
    static std::unique_ptr<Renderer> Create(const std::filesystem::path& shaderDir,
                                            const std::filesystem::path& resourceDir, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();

    // Drawables may register before a renderer exists; the list is the program's.
    static void Register(Drawable* drawable);
    static void Unregister(Drawable* drawable);

    // World units map to pixels with the origin at the screen's centre unless a
    // camera's view-projection is set.
    void Render(int width, int height, float time);
    void SetViewProjection(const glm::mat4& viewProjection);
    void ClearViewProjection() { m_HasView = false; }
    void SetClearColor(const glm::vec4& color) { m_Clear = color; }

    ShaderLibrary& Shaders() { return *m_Shaders; }
    SpriteBatch& Batch() { return m_Batch; }
    FontLibrary& Fonts() { return m_Fonts; }
    GfxAssets& Assets() { return *m_Assets; }
    int DrawCalls() const { return m_Batch.DrawCalls(); }

private:
    Renderer() = default;

    std::unique_ptr<ShaderLibrary> m_Shaders;
    std::unique_ptr<GfxAssets> m_Assets;
    SpriteBatch m_Batch;
    FontLibrary m_Fonts;
    glm::mat4 m_ViewProjection{1.0f};
    bool m_HasView = false;
    glm::vec4 m_Clear{0.0f, 0.0f, 0.0f, 1.0f};
};

} // namespace eng
