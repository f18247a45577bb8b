#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {
class ShaderLibrary;
class SpriteBatch;
} // namespace eng

namespace tk {

class Panel;
class UICamera;
class Widget;

// Draws every enabled panel through a camera: panels in their order, the
// widgets of each in depth order, each panel clipped by the nearest clipping
// panel at or above it.
class UIRenderer {
public:
    UIRenderer();
    ~UIRenderer();
    UIRenderer(const UIRenderer&) = delete;
    UIRenderer& operator=(const UIRenderer&) = delete;

    bool Init(eng::ShaderLibrary& shaders, std::string& error);
    void Render(const UICamera& camera, float time);
    int DrawCalls() const;

private:
    std::unique_ptr<eng::SpriteBatch> m_Batch;
    std::vector<Panel*> m_Panels;
    std::vector<Widget*> m_Widgets;
};

} // namespace tk
