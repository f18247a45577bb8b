/*
 * Ties a widget to the panel that lists it, and works out its rectangle, sort key and anchored
 * placement. Enabling looks up the panel and enters the widget in that panel's list; disabling
 * takes it out again, while the reference to the panel is kept. Size changes go through
 * SetDimensions, which refits the collider and then tells the derived class. Anchored widgets
 * recompute position and size from their targets on every Update.
 */
#include "toolkit/core/Widget.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Root.h"

#include <algorithm>
#include <vector>

namespace tk {
namespace {

void DescribeAnchor(eng::Fields& fields, const char* prefix, AnchorPoint& anchor) {
    std::string name = prefix;
    // The names are joined from prefix and part, so "leftAnchor" yields "leftAnchorTarget",
    // "leftAnchorRelative" and "leftAnchorAbsolute". Templates depend on these spellings.
    fields(name + "Target", anchor.m_Target);
    fields(name + "Relative", anchor.m_Relative);
    fields(name + "Absolute", anchor.m_Absolute);
}

// The target's rectangle in world space, from whichever of widget, panel or
// root it carries.
bool TargetCorners(eng::Object& target, glm::vec3 (&out)[4]) {
    // The order matters for an object that carries several of these: its widget wins over its
    // panel, and its panel over its root.
    if (Widget* w = target.GetComponent<Widget>(); w != nullptr) {
        w->WorldCorners(out);
        return true;
    }
    if (Panel* p = target.GetComponent<Panel>(); p != nullptr) {
        p->WorldCorners(out);
        return true;
    }
    if (Root* r = target.GetComponent<Root>(); r != nullptr) {
        r->WorldCorners(out);
        return true;
    }
    return false;
}

} // namespace

void Widget::Describe(eng::Fields& fields) {
    fields("depth", m_Depth);
    fields("width", m_Width);
    fields("height", m_Height);
    fields("pivot", m_Pivot);
    fields("color", m_Color);
    fields("autoResizeBoxCollider", m_AutoResizeBoxCollider);
    DescribeAnchor(fields, "leftAnchor", m_LeftAnchor);
    DescribeAnchor(fields, "rightAnchor", m_RightAnchor);
    DescribeAnchor(fields, "bottomAnchor", m_BottomAnchor);
    DescribeAnchor(fields, "topAnchor", m_TopAnchor);
}

void Widget::OnEnable() {
    // GetPanel may already have joined the panel during its lookup; Join then sees the same panel
    // and returns without listing the widget twice.
    Join(GetPanel());
    SyncCollider();
}

void Widget::OnDisable() {
    Leave();
}

void Widget::Start() {
    UpdateAnchors();
}

void Widget::Update() {
    if (IsAnchored()) {
        UpdateAnchors();
    }
}

void Widget::SetDimensions(int width, int height) {
    width = std::max(0, width);
    height = std::max(0, height);
    // Anchored widgets come here every frame, so an unchanged size must stop here or OnResize
    // would lay the content out each time.
    if (width == m_Width && height == m_Height) {
        return;
    }
    m_Width = width;
    m_Height = height;
    // The collider is fitted first, so OnResize already finds it at the new size.
    SyncCollider();
    OnResize();
}

void Widget::SetAutoResizeBoxCollider(bool autoResize) {
    m_AutoResizeBoxCollider = autoResize;
    SyncCollider();
}

void Widget::SyncCollider() {
    // Switching the option off leaves the box at its last size.
    if (!m_AutoResizeBoxCollider) {
        return;
    }
    if (eng::BoxCollider* box = GetComponent<eng::BoxCollider>(); box != nullptr) {
        const glm::vec4 r = LocalRect();
        box->SetCenter({(r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, 0.0f});
        box->SetSize({r.z - r.x, r.w - r.y, 0.0f}); // flat: hit from the front only
    }
}

float Widget::FinalAlpha() const {
    const Panel* panel = m_Panel.Get();
    return panel != nullptr ? m_Color.a * panel->FinalAlpha() : m_Color.a;
}

glm::vec4 Widget::LocalRect() const {
    // The pivot is a fraction of the size: at 0.5 and a width of 100, x runs from -50 to 50; at 0
    // it runs from 0 to 100.
    const float x0 = -m_Pivot.x * float(m_Width);
    const float y0 = -m_Pivot.y * float(m_Height);
    return {x0, y0, x0 + float(m_Width), y0 + float(m_Height)};
}

void Widget::WorldCorners(glm::vec3 (&out)[4]) const {
    const glm::vec4 r = LocalRect();
    const eng::Transform& t = GetTransform();
    // Entries 0 and 2 must stay opposite corners, because UpdateAnchors reads the target's extent
    // from just these two.
    out[0] = t.TransformPoint({r.x, r.y, 0.0f});
    out[1] = t.TransformPoint({r.x, r.w, 0.0f});
    out[2] = t.TransformPoint({r.z, r.w, 0.0f});
    out[3] = t.TransformPoint({r.z, r.y, 0.0f});
}

Panel* Widget::GetPanel() {
    if (Panel* panel = m_Panel.Get(); panel != nullptr) {
        return panel;
    }
    return FindPanel();
}

Panel* Widget::FindPanel() {
    Panel* panel = GetComponentInParent<Panel>();
    // Only an enabled widget may enter the panel's list. A disabled one just remembers the panel,
    // and OnEnable joins it later.
    if (IsActiveAndEnabled()) {
        Join(panel);
    } else {
        m_Panel = eng::Ref<Panel>(panel);
    }
    return panel;
}

std::optional<eng::SortKey> Widget::DrawKey() {
    const Panel* panel = GetPanel();
    if (panel == nullptr || !IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return eng::SortKey{panel->Rank(), m_Depth};
}

void Widget::RefreshPanels(eng::Object& object) {
    std::vector<Widget*> widgets;
    object.GetComponentsInChildren<Widget>(widgets, true);
    for (Widget* w : widgets) {
        w->FindPanel();
    }
}

void Widget::Join(Panel* panel) {
    // A widget without a panel never counts as joined, so it passes this test and is tried again
    // on each call.
    if (m_Joined && m_Panel.Get() == panel) {
        return;
    }
    // Leave finds the old list through m_Panel, so it has to run before m_Panel is overwritten.
    Leave();
    m_Panel = eng::Ref<Panel>(panel);
    if (panel != nullptr) {
        panel->m_Widgets.push_back(this);
        m_Joined = true;
    }
}

void Widget::Leave() {
    if (m_Joined) {
        // If the old panel no longer exists, its list is gone too and only the flag needs
        // clearing.
        if (Panel* old = m_Panel.Get(); old != nullptr) {
            std::erase(old->m_Widgets, this);
        }
        m_Joined = false;
    }
}

void Widget::SetAnchor(eng::Object* target) {
    m_LeftAnchor.Set(target, 0.0f, 0);
    m_RightAnchor.Set(target, 1.0f, 0);
    m_BottomAnchor.Set(target, 0.0f, 0);
    m_TopAnchor.Set(target, 1.0f, 0);
    UpdateAnchors();
}

void Widget::SetAnchorColumn(eng::Object* target) {
    m_LeftAnchor.Clear();
    m_RightAnchor.Clear();
    m_BottomAnchor.Set(target, 0.0f, 0);
    m_TopAnchor.Set(target, 1.0f, 0);
    UpdateAnchors();
}

void Widget::ResetAnchors() {
    m_LeftAnchor.Clear();
    m_RightAnchor.Clear();
    m_BottomAnchor.Clear();
    m_TopAnchor.Clear();
}

bool Widget::IsAnchored() const {
    return m_LeftAnchor.IsSet() || m_RightAnchor.IsSet() || m_BottomAnchor.IsSet() || m_TopAnchor.IsSet();
}

// Works in the parent's space. Each edge starts at the widget's present place and is replaced only
// if its anchor is set and the target has a rectangle, so free edges stay put. Position and size
// are then derived from the four edges together.
void Widget::UpdateAnchors() {
    eng::Transform& t = GetTransform();
    // Without a parent, local and world space are the same, hence the identity.
    const glm::mat4 toParent = t.Parent() != nullptr ? t.Parent()->WorldToLocal() : glm::mat4(1.0f);
    glm::vec3 pos = t.LocalPosition();
    const glm::vec4 own = LocalRect();
    // The widget's edges in parent space, before anchoring.
    float left = pos.x + own.x;
    float right = pos.x + own.z;
    float bottom = pos.y + own.y;
    float top = pos.y + own.w;
    auto side = [&](const AnchorPoint& a, bool horizontal, float& edge) {
        glm::vec3 corners[4];
        if (!a.IsSet() || !TargetCorners(*a.m_Target, corners)) {
            return;
        }
        const glm::vec3 lo = glm::vec3(toParent * glm::vec4(corners[0], 1.0f));
        const glm::vec3 hi = glm::vec3(toParent * glm::vec4(corners[2], 1.0f));
        const float from = horizontal ? lo.x : lo.y;
        const float to = horizontal ? hi.x : hi.y;
        // With target edges at 0 and 200, a relative value of 0.5 and an absolute value of 10, the
        // edge lands at 0 + 200 * 0.5 + 10 = 110.
        edge = from + (to - from) * a.m_Relative + float(a.m_Absolute);
    };
    side(m_LeftAnchor, true, left);
    side(m_RightAnchor, true, right);
    side(m_BottomAnchor, false, bottom);
    side(m_TopAnchor, false, top);
    // Adding 0.5 before the cut rounds to the nearest whole size, so 99.6 becomes 100. Edges that
    // have crossed give 0.
    const int width = std::max(0, int(right - left + 0.5f));
    const int height = std::max(0, int(top - bottom + 0.5f));
    // The local position is where the pivot lies between the edges: 110 and 210 with a pivot of
    // 0.5 give 160. The unrounded edges are used here.
    pos.x = left + m_Pivot.x * (right - left);
    pos.y = bottom + m_Pivot.y * (top - bottom);
    // The position is set before the size, so that OnResize sees the widget in its new place.
    t.SetLocalPosition(pos);
    SetDimensions(width, height);
}

} // namespace tk
