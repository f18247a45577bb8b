#include "engine/gfx/Renderer.h"

#include "engine/core/Camera.h"
#include "engine/gfx/Drawable.h"
#include "engine/gfx/GfxLoaders.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/resources/Resources.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace eng {
namespace {

Renderer*& CurrentRenderer() {
    static Renderer* renderer = nullptr;
    return renderer;
}

std::vector<Drawable*>& Drawables() {
    static std::vector<Drawable*> drawables;
    return drawables;
}

} // namespace

std::unique_ptr<Renderer> Renderer::Create(const std::filesystem::path& shaderDir, std::string& error) {
    if (CurrentRenderer() != nullptr) {
        error = "a renderer already exists";
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer(new Renderer());
    renderer->m_Shaders = std::make_unique<ShaderLibrary>(shaderDir);
    if (!renderer->m_Batch.Init(*renderer->m_Shaders, error)) {
        return nullptr;
    }
    CurrentRenderer() = renderer.get();
    GfxLoaders::Register();
    return renderer;
}

Renderer::~Renderer() {
    // Cached textures and materials live in this renderer's GL context and
    // cannot outlive it.
    Resources::Reset();
    if (CurrentRenderer() == this) {
        CurrentRenderer() = nullptr;
    }
}

Renderer* Renderer::Current() {
    return CurrentRenderer();
}

void Renderer::Register(Drawable* drawable) {
    auto& list = Drawables();
    if (std::find(list.begin(), list.end(), drawable) == list.end()) {
        list.push_back(drawable);
    }
}

void Renderer::Unregister(Drawable* drawable) {
    std::erase(Drawables(), drawable);
}

void Renderer::Render(int width, int height, float time) {
    auto& list = Drawables();
    // Sprites lie in planes a camera may stand in; clamping depth keeps them
    // from being cut by the near plane.
    glEnable(GL_DEPTH_CLAMP);
    const auto& cameras = Camera::All();
    if (cameras.empty()) {
        glViewport(0, 0, width, height);
        glClearColor(m_Clear.r, m_Clear.g, m_Clear.b, m_Clear.a);
        glClear(GL_COLOR_BUFFER_BIT);
        const float w = float(width) * 0.5f;
        const float h = float(height) * 0.5f;
        m_Batch.Begin(glm::ortho(-w, w, -h, h), time);
        // Indexing, not iterators: a drawable may register another while submitting.
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->Submit(m_Batch);
        }
        m_Batch.End();
        m_DrawCalls = m_Batch.DrawCalls();
        return;
    }
    int drawCalls = 0;
    for (const Camera* camera : cameras) {
        const Rect r = camera->PixelRect();
        drawCalls += DrawCamera(*camera, static_cast<int>(r.x), static_cast<int>(r.y),
                                static_cast<int>(r.width), static_cast<int>(r.height), time);
    }
    m_DrawCalls = drawCalls;
    glViewport(0, 0, width, height);
}

int Renderer::DrawCamera(const Camera& camera, int x, int y, int width, int height, float time) {
    if (width <= 0 || height <= 0) {
        return 0;
    }
    glViewport(x, y, width, height);
    if (camera.ClearsColor()) {
        const glm::vec4& c = camera.BackgroundColor();
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, width, height);
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
    m_Batch.Begin(camera.ProjectionMatrix() * camera.ViewMatrix(), time);
    const auto& list = Drawables();
    const int mask = camera.CullingMask();
    // Indexing, not iterators: a drawable may register another while submitting.
    for (size_t i = 0; i < list.size(); ++i) {
        const int layer = list[i]->DrawLayer();
        if (layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0) {
            list[i]->Submit(m_Batch);
        }
    }
    m_Batch.End();
    return m_Batch.DrawCalls();
}

void Renderer::RenderCamera(const Camera& camera, RenderTarget& target, float time) {
    glEnable(GL_DEPTH_CLAMP);
    target.Bind();
    const Rect& r = camera.ViewportRect();
    const float w = static_cast<float>(target.Width());
    const float h = static_cast<float>(target.Height());
    m_DrawCalls = DrawCamera(camera, static_cast<int>(r.x * w), static_cast<int>(r.y * h),
                             static_cast<int>(r.width * w), static_cast<int>(r.height * h), time);
    target.Unbind();
}

void Renderer::Render(int resolutionWidth, int resolutionHeight, int width, int height, float time) {
    if (resolutionWidth == width && resolutionHeight == height) {
        // The offscreen buffer is as large as a frame; it goes as soon as nothing draws into it.
        m_Scaled.reset();
        m_ScaledSize = {};
        Render(width, height, time);
        return;
    }
    // A buffer the device refused is not asked for again each frame: every try costs a frame's
    // worth of memory on exactly the devices that are short of it.
    const glm::ivec2 size(resolutionWidth, resolutionHeight);
    if (m_ScaledSize != size) {
        m_ScaledSize = size;
        m_Scaled.reset(); // the old buffer goes before the new one is asked for
        m_Scaled = RenderTarget::Create(resolutionWidth, resolutionHeight);
    }
    if (!m_Scaled) {
        Render(width, height, time);
        return;
    }
    m_Scaled->Bind();
    Render(resolutionWidth, resolutionHeight, time);
    m_Scaled->Unbind();
    m_Scaled->StretchTo(width, height);
    glViewport(0, 0, width, height);
}

} // namespace eng
