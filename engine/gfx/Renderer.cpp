#include "engine/gfx/Renderer.h"

#include "engine/gfx/Drawable.h"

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

std::unique_ptr<Renderer> Renderer::Create(const std::filesystem::path& shaderDir,
                                           const std::filesystem::path& resourceDir, std::string& error) {
    if (CurrentRenderer() != nullptr) {
        error = "a renderer already exists";
        return nullptr;
    }
    std::unique_ptr<Renderer> renderer(new Renderer());
    renderer->m_Shaders = std::make_unique<ShaderLibrary>(shaderDir);
    renderer->m_Assets = std::make_unique<GfxAssets>(resourceDir, *renderer->m_Shaders);
    if (!renderer->m_Batch.Init(*renderer->m_Shaders, error)) {
        return nullptr;
    }
    CurrentRenderer() = renderer.get();
    return renderer;
}

Renderer::~Renderer() {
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

void Renderer::SetViewProjection(const glm::mat4& viewProjection) {
    m_ViewProjection = viewProjection;
    m_HasView = true;
}

void Renderer::Render(int width, int height, float time) {
    glViewport(0, 0, width, height);
    glClearColor(m_Clear.r, m_Clear.g, m_Clear.b, m_Clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    const float w = float(width) * 0.5f;
    const float h = float(height) * 0.5f;
    m_Batch.Begin(m_HasView ? m_ViewProjection : glm::ortho(-w, w, -h, h), time);
    // Indexing, not iterators: a drawable may register another while submitting.
    auto& list = Drawables();
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->Submit(m_Batch);
    }
    m_Batch.End();
}

} // namespace eng
