/*
 * Draws the panels in one batch per Render call. Panels are sorted and numbered by rank, each gets
 * its clip region, and its visible widgets then draw through a UIDrawContext that stamps rank and
 * clip on their quads. Init has to run before Render, which does nothing without a batch.
 */
#include "toolkit/render/UIRenderer.h"

#include "engine/gfx/SpriteBatch.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/core/Widget.h"
#include "toolkit/render/AtlasLibrary.h"
#include "toolkit/render/UIDrawContext.h"

#include <algorithm>

namespace tk {
namespace {

// Walks from the panel itself up through its parents, so a panel's own clipping wins over an
// ancestor's. Null means nothing clips it.
const Panel* Clipper(const Panel& panel) {
    for (const Panel* p = &panel; p != nullptr; p = p->ParentPanel()) {
        if (p->IsClipped()) {
            return p;
        }
    }
    return nullptr;
}

eng::ClipRegion RegionOf(const Panel& panel) {
    glm::vec3 corners[4];
    panel.WorldCorners(corners);
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    // The region is the box around the four corners along the world axes, so a rotated panel clips
    // to a larger area than its own shape.
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    eng::ClipRegion region;
    region.m_Rect = {lo.x, lo.y, hi.x, hi.y};
    if (panel.GetClipping() == Clipping::SoftClip) {
        // Softness is scaled to world units like the corners: 10 at a scale of 0.5 becomes 5.
        region.m_Softness = panel.ClipSoftness() * glm::vec2(panel.GetTransform().LossyScale());
    } else if (panel.GetClipping() == Clipping::TextureMask) {
        region.m_Mask = panel.ClipTexture();
        // A texture set on the panel wins over its path. The library caches the path's result, so
        // asking every frame does not load it again.
        if (region.m_Mask == nullptr && !panel.ClipTexturePath().empty()) {
            region.m_Mask = AtlasLibrary::Get().LoadTexture(panel.ClipTexturePath());
        }
    }
    return region;
}

} // namespace

UIRenderer::UIRenderer() = default;
UIRenderer::~UIRenderer() = default;

bool UIRenderer::Init(eng::ShaderLibrary& shaders, std::string& error) {
    m_Batch = std::make_unique<eng::SpriteBatch>();
    return m_Batch->Init(shaders, error);
}

int UIRenderer::DrawCalls() const {
    return m_Batch ? m_Batch->DrawCalls() : 0;
}

void UIRenderer::Render(const UICamera& camera, float time) {
    if (!m_Batch) {
        return;
    }
    m_Batch->Begin(camera.ViewProjection(), time);
    m_Panels = Panel::All();
    // Panels that tie keep the order Panel::All gave them, which keeps their ranks from swapping
    // between frames without cause.
    std::stable_sort(m_Panels.begin(), m_Panels.end(),
                     [](const Panel* a, const Panel* b) { return Panel::DrawsBefore(*a, *b); });
    UIDrawContext context(*m_Batch);
    for (std::size_t rank = 0; rank < m_Panels.size(); ++rank) {
        const Panel& panel = *m_Panels[rank];
        const Panel* clipper = Clipper(panel);
        const std::uint16_t clip = clipper != nullptr ? m_Batch->AddClip(RegionOf(*clipper)) : 0;
        context.BeginPanel(int(rank), clip);
        // Sorting works on the renderer's own list and leaves the panel's untouched.
        m_Widgets = panel.Widgets();
        std::stable_sort(m_Widgets.begin(), m_Widgets.end(),
                         [](const Widget* a, const Widget* b) { return a->Depth() < b->Depth(); });
        for (Widget* w : m_Widgets) {
            // Widgets that are all but transparent are skipped and add no geometry.
            if (w->IsActiveAndEnabled() && w->FinalAlpha() > 0.001f) {
                w->Draw(context);
            }
        }
    }
    m_Batch->End();
}

} // namespace tk
