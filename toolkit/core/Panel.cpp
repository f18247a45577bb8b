/*
 * Keeps the list of enabled panels, orders them, and hands each panel's widgets to the sprite
 * batch with a rank and a clip region. OnEnable and OnDisable maintain the shared list and the
 * renderer registration together; Rank reads that list, and Submit uses the rank as a sort key.
 * Alpha, visibility and clipping are worked out by walking up through ParentPanel, so a panel's
 * result depends on the panels above it at the time of the call.
 */
#include "toolkit/core/Panel.h"

#include "engine/core/Object.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/SpriteBatch.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/Widget.h"
#include "toolkit/render/AtlasLibrary.h"
#include "toolkit/render/UIDrawContext.h"

#include <algorithm>

namespace tk {
namespace {

std::vector<Panel*>& Panels() {
    static std::vector<Panel*> panels;
    return panels;
}

unsigned& NextSerial() {
    static unsigned serial = 0;
    return serial;
}

} // namespace

void Panel::Describe(eng::Fields& fields) {
    fields("depth", m_Depth);
    fields("useSortingOrder", m_UseSortingOrder);
    fields("sortingOrder", m_SortingOrder);
    fields("alpha", m_Alpha);
    fields("clipping", m_Clipping);
    fields("baseClipRegion", m_ClipRegion);
    fields("clipOffset", m_ClipOffset);
    fields("clipSoftness", m_ClipSoftness);
    // The field holds the path of the mask; a texture set through SetClipTexture is not described
    // here.
    fields("clipTexture", m_ClipTexturePath);
}

void Panel::OnEnable() {
    // Given once, at the first enable, so a panel switched off and on again keeps its place among
    // equals even though it moves to the back of the list.
    if (m_Serial == 0) {
        m_Serial = ++NextSerial();
    }
    Panels().push_back(this);
    eng::Renderer::Register(this);
}

void Panel::OnDisable() {
    std::erase(Panels(), this);
    eng::Renderer::Unregister(this);
}

const std::vector<Panel*>& Panel::All() {
    return Panels();
}

// Compares sorting order, then depth, then serial. The serial differs between panels that have
// been enabled, so no two of them tie.
bool Panel::DrawsBefore(const Panel& a, const Panel& b) {
    if (a.EffectiveSortingOrder() != b.EffectiveSortingOrder()) {
        return a.EffectiveSortingOrder() < b.EffectiveSortingOrder();
    }
    if (a.m_Depth != b.m_Depth) {
        return a.m_Depth < b.m_Depth;
    }
    return a.m_Serial < b.m_Serial;
}

// Counts the enabled panels that draw earlier. Panels with depths 0, 5 and 5 and equal sorting
// order get ranks 0, 1 and 2, the two equal ones by serial.
int Panel::Rank() const {
    int rank = 0;
    for (const Panel* other : Panels()) {
        if (other != this && DrawsBefore(*other, *this)) {
            ++rank;
        }
    }
    return rank;
}

void Panel::SetAlpha(float alpha) {
    m_Alpha = std::clamp(alpha, 0.0f, 1.0f);
}

// Multiplies up the tree: 0.5 under a parent of 0.5 gives 0.25.
float Panel::FinalAlpha() const {
    const Panel* parent = ParentPanel();
    return parent != nullptr ? m_Alpha * parent->FinalAlpha() : m_Alpha;
}

Panel* Panel::ParentPanel() const {
    // Starts one object up, so the search can't find this panel itself and the walks that use it
    // come to an end.
    const eng::Object* parent = GetObject().Parent();
    return parent != nullptr ? parent->GetComponentInParent<Panel>() : nullptr;
}

// A region of {0, 0, 300, 200} with offset {50, 0} gives {-100, -100, 200, 100}. A negative width
// or height counts as zero.
glm::vec4 Panel::LocalClipRect() const {
    const glm::vec2 centre = glm::vec2(m_ClipRegion.x, m_ClipRegion.y) + m_ClipOffset;
    const glm::vec2 half = glm::max(glm::vec2(m_ClipRegion.z, m_ClipRegion.w), glm::vec2(0.0f)) * 0.5f;
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

void Panel::WorldCorners(glm::vec3 (&out)[4]) const {
    // An unclipped panel takes the corners of the root above it, or else of the first enabled
    // root. With no root at all it falls through to its own region.
    if (!IsClipped()) {
        if (const Root* root = GetComponentInParent<Root>(); root != nullptr) {
            root->WorldCorners(out);
            return;
        }
        if (const Root* root = Root::First(); root != nullptr) {
            root->WorldCorners(out);
            return;
        }
    }
    const glm::vec4 r = LocalClipRect();
    const eng::Transform& t = GetTransform();
    out[0] = t.TransformPoint({r.x, r.y, 0.0f});
    out[1] = t.TransformPoint({r.x, r.w, 0.0f});
    out[2] = t.TransformPoint({r.z, r.w, 0.0f});
    out[3] = t.TransformPoint({r.z, r.y, 0.0f});
}

bool Panel::IsVisible(const glm::vec3& world) const {
    for (const Panel* p = this; p != nullptr; p = p->ParentPanel()) {
        if (!p->IsClipped()) {
            continue;
        }
        // Each panel tests the point in its own space, so rotation and scale are accounted for.
        // Points on the edge count as inside, and a texture mask is tested by its rectangle alone.
        const glm::vec3 local = p->GetTransform().InverseTransformPoint(world);
        const glm::vec4 r = p->LocalClipRect();
        if (local.x < r.x || local.x > r.z || local.y < r.y || local.y > r.w) {
            return false;
        }
    }
    return true;
}

const Panel* Panel::Clipper() const {
    for (const Panel* p = this; p != nullptr; p = p->ParentPanel()) {
        if (p->IsClipped()) {
            return p;
        }
    }
    return nullptr;
}

namespace {

eng::ClipRegion RegionOf(const Panel& panel) {
    glm::vec3 corners[4];
    panel.WorldCorners(corners);
    // The batch takes an upright rectangle, so a rotated panel gets the box around its corners,
    // which is larger than the region itself.
    glm::vec2 lo(corners[0]);
    glm::vec2 hi(corners[0]);
    for (const glm::vec3& c : corners) {
        lo = glm::min(lo, glm::vec2(c));
        hi = glm::max(hi, glm::vec2(c));
    }
    eng::ClipRegion region;
    region.m_Rect = {lo.x, lo.y, hi.x, hi.y};
    if (panel.GetClipping() == Clipping::SoftClip) {
        // Softness is in panel units and the rectangle in world units: 4 at a scale of 0.5 becomes
        // 2.
        region.m_Softness = panel.ClipSoftness() * glm::vec2(panel.GetTransform().LossyScale());
    } else if (panel.GetClipping() == Clipping::TextureMask) {
        region.m_Mask = panel.ClipTexture();
        // A texture set directly wins over the path.
        if (region.m_Mask == nullptr && !panel.ClipTexturePath().empty()) {
            region.m_Mask = AtlasLibrary::Get().LoadTexture(panel.ClipTexturePath());
        }
    }
    return region;
}

} // namespace

void Panel::Submit(eng::SpriteBatch& batch) {
    // The rank is the batch's first sort key, so panels draw in their order
    // whatever order the renderer asks them in.
    const Panel* clipper = Clipper();
    UIDrawContext context(batch);
    context.BeginPanel(Rank(), clipper != nullptr ? batch.AddClip(RegionOf(*clipper)) : std::uint16_t(0));
    // A widget may join or leave while others draw (a label finding its font).
    m_DrawScratch = m_Widgets;
    // Walks the copy, so a change to m_Widgets during a Draw can't upset the loop.
    for (Widget* w : m_DrawScratch) {
        if (w->IsActiveAndEnabled() && w->FinalAlpha() > 0.001f) {
            w->Draw(context);
        }
    }
}

} // namespace tk
