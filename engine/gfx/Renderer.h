#pragma once

#include "engine/gfx/ShaderLibrary.h"
#include "engine/gfx/SpriteBatch.h"
#include "engine/gfx/text/FontLibrary.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Camera;
class Drawable;
class RenderTarget;

// Draws a frame: clears, lets every registered drawable submit its quads and
// flushes the batch. One renderer exists while the program has a window;
// drawables reach it through Current().
class Renderer {
public:
    // Also registers the texture and material loaders with eng::Resources.
    static std::unique_ptr<Renderer> Create(const std::filesystem::path& shaderDir, std::string& error);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Current();

    // Drawables may register before a renderer exists; the list is the program's.
    static void Register(Drawable* drawable);
    static void Unregister(Drawable* drawable);

    // Every enabled camera draws, lowest depth first, the drawables of the
    // layers in its culling mask. Without a camera, world units are pixels with
    // the origin at the screen's centre.
    void Render(int width, int height, float time);
    // Draws at the render resolution into an offscreen buffer and stretches it
    // over the window's width x height; a resolution equal to the window's
    // draws straight into it.
    void Render(int resolutionWidth, int resolutionHeight, int width, int height, float time);
    // One camera alone into the target, its viewport rectangle stretched over
    // the target's size; the window's framebuffer is left as it was.
    void RenderCamera(const Camera& camera, RenderTarget& target, float time);
    // The clear colour of a frame without cameras.
    void SetClearColor(const glm::vec4& color) { m_Clear = color; }

    ShaderLibrary& Shaders() { return *m_Shaders; }
    SpriteBatch& Batch() { return m_Batch; }
    FontLibrary& Fonts() { return m_Fonts; }
    // Draw calls of the last frame over all cameras.
    int DrawCalls() const { return m_DrawCalls; }

private:
    Renderer() = default;
    // Returns the draw calls it took.
    int DrawCamera(const Camera& camera, int x, int y, int width, int height, float time);

    std::unique_ptr<ShaderLibrary> m_Shaders;
    SpriteBatch m_Batch;
    FontLibrary m_Fonts;
    glm::vec4 m_Clear{0.0f, 0.0f, 0.0f, 1.0f};
    int m_DrawCalls = 0;
    std::unique_ptr<RenderTarget> m_Scaled;
    // The render resolution m_Scaled was last made for, whether or not that worked.
    glm::ivec2 m_ScaledSize{0, 0};
};

} // namespace eng
