/*
 * Turns presses and drags into movement of the panel's transform, with inertia after release.
 * Press(true) stops earlier motion, Drag converts pixels to local units, moves the content and
 * tracks a velocity, and Press(false) turns that velocity into momentum, which LateUpdate spends
 * frame by frame. ConstrainOffset measures how far the content is out of place, and
 * RestrictWithinBounds corrects it at once or hands it to a SpringPanel. Moves made directly here
 * go through MoveRelative, which keeps the clip window still.
 */
#include "toolkit/layout/ScrollView.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/core/WidgetBounds.h"
#include "toolkit/layout/SpringPanel.h"

#include <cmath>

namespace tk {
namespace {

// How quickly released content slows down, per second.
constexpr float kMomentumDamping = 9.0f;
// Below this speed (units per second) released content has come to rest.
constexpr float kRestSpeed = 1.0f;

} // namespace

void ScrollView::Describe(eng::Fields& fields) {
    fields("movement", m_Movement);
    fields("dragEffect", m_DragEffect);
    fields("restrictWithinPanel", m_RestrictWithinPanel);
    fields("disableDragIfFits", m_DisableDragIfFits);
    fields("iOSDragEmulation", m_IOSDragEmulation);
    fields("momentumAmount", m_MomentumAmount);
    fields("springStrength", m_SpringStrength);
    fields("customMovement", m_CustomMovement);
    fields("relativePositionOnReset", m_RelativePositionOnReset);
    fields.Method("ResetPosition", [this] { ResetPosition(); });
}

// Forgets the press without firing callbacks, so a later Drag or release returns early.
void ScrollView::OnDisable() {
    m_Pressed = false;
    m_DragStarted = false;
    m_Momentum = {0.0f, 0.0f};
}

Panel* ScrollView::GetPanel() const {
    return GetComponent<Panel>();
}

glm::vec4 ScrollView::Bounds() const {
    glm::vec4 b(0.0f);
    WidgetBounds::Relative(GetTransform(), GetObject(), b);
    return b;
}

// Softness comes off each side: a clip from 0 to 200 with softness 10 leaves 10 to 190. Without a
// panel the rectangle is all zeros.
glm::vec4 ScrollView::ViewRect() const {
    const Panel* panel = GetPanel();
    if (panel == nullptr) {
        return glm::vec4(0.0f);
    }
    glm::vec4 r = panel->LocalClipRect();
    if (panel->GetClipping() == Clipping::SoftClip) {
        const glm::vec2 s = panel->ClipSoftness();
        r += glm::vec4(s.x, s.y, -s.x, -s.y);
    }
    return r;
}

bool ScrollView::CanMoveHorizontally() const {
    return m_Movement == ScrollMovement::Horizontal || m_Movement == ScrollMovement::Unrestricted ||
           (m_Movement == ScrollMovement::Custom && m_CustomMovement.x != 0.0f);
}

bool ScrollView::CanMoveVertically() const {
    return m_Movement == ScrollMovement::Vertical || m_Movement == ScrollMovement::Unrestricted ||
           (m_Movement == ScrollMovement::Custom && m_CustomMovement.y != 0.0f);
}

// Custom scales each axis: with factors (1, 0.5), a drag of (10, 4) becomes (10, 2).
glm::vec2 ScrollView::Mask(const glm::vec2& offset) const {
    switch (m_Movement) {
    case ScrollMovement::Horizontal:
        return {offset.x, 0.0f};
    case ScrollMovement::Vertical:
        return {0.0f, offset.y};
    case ScrollMovement::Custom:
        return offset * m_CustomMovement;
    default:
        return offset;
    }
}

bool ScrollView::ShouldMove() const {
    if (!m_DisableDragIfFits) {
        return true;
    }
    const glm::vec4 b = Bounds();
    const glm::vec4 v = ViewRect();
    // The small margin keeps content that just fills the window from counting as larger through
    // rounding.
    const bool wider = b.z - b.x > v.z - v.x + 0.001f;
    const bool taller = b.w - b.y > v.w - v.y + 0.001f;
    return (CanMoveHorizontally() && wider) || (CanMoveVertically() && taller);
}

glm::vec2 ScrollView::ConstrainOffset(const glm::vec4& b) const {
    const glm::vec4 v = ViewRect();
    glm::vec2 offset(0.0f);
    // Content larger than the window must cover it; smaller content sits at
    // the window's left and top edges.
    if (b.z - b.x > v.z - v.x) {
        // With a window from 0 to 100, content from 20 to 220 gives -20, and content from -150 to
        // 50 gives 50.
        if (b.x > v.x) {
            offset.x = v.x - b.x;
        } else if (b.z < v.z) {
            offset.x = v.z - b.z;
        }
    } else {
        offset.x = v.x - b.x;
    }
    if (b.w - b.y > v.w - v.y) {
        if (b.w < v.w) {
            offset.y = v.w - b.w;
        } else if (b.y > v.y) {
            offset.y = v.y - b.y;
        }
    } else {
        offset.y = v.w - b.w;
    }
    return offset;
}

// Position and clip offset must change by opposite amounts: moving by (10, 0) lowers the clip
// offset's x by 10. Changing the position alone would carry the window along.
void ScrollView::MoveRelative(const glm::vec3& offset) {
    eng::Transform& t = GetTransform();
    t.SetLocalPosition(t.LocalPosition() + offset);
    if (Panel* panel = GetPanel(); panel != nullptr) {
        panel->SetClipOffset(panel->ClipOffset() - glm::vec2(offset));
    }
}

void ScrollView::MoveAbsolute(const glm::vec3& offset) {
    // Subtracting the transformed origin cancels the translation, so only rotation and scale act
    // on the offset.
    const glm::mat4 toLocal = GetTransform().WorldToLocal();
    const glm::vec3 a = glm::vec3(toLocal * glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    const glm::vec3 b = glm::vec3(toLocal * glm::vec4(offset, 1.0f));
    MoveRelative(b - a);
}

bool ScrollView::RestrictWithinBounds(bool instant, bool horizontal, bool vertical) {
    glm::vec2 c = ConstrainOffset(Bounds());
    if (!horizontal || !CanMoveHorizontally()) {
        c.x = 0.0f;
    }
    if (!vertical || !CanMoveVertically()) {
        c.y = 0.0f;
    }
    // Corrections shorter than about 0.32 units are ignored and leave the momentum alone.
    if (glm::dot(c, c) < 0.1f) {
        return false;
    }
    m_Momentum = {0.0f, 0.0f};
    if (!instant && m_DragEffect == DragEffect::MomentumAndSpring) {
        const glm::vec3 target = GetTransform().LocalPosition() + glm::vec3(c, 0.0f);
        // Begin empties the callback list, so the callback is added after it and does not pile up
        // over repeated springs.
        SpringPanel* spring = SpringPanel::Begin(GetObject(), target, m_SpringStrength);
        spring->m_OnFinished.Add([this] { m_OnStoppedMoving.Invoke(); });
    } else {
        SpringPanel::Stop(GetObject());
        MoveRelative(glm::vec3(c, 0.0f));
    }
    return true;
}

void ScrollView::SetDragAmount(float x, float y) {
    const glm::vec4 b = Bounds();
    const glm::vec4 v = ViewRect();
    glm::vec2 offset(0.0f);
    if (CanMoveHorizontally()) {
        // Spare is the hidden length. With a window from 0 to 100 and content from 0 to 300, x =
        // 0.5 gives -100, so the content then spans -100 to 200. Content that fits has no spare
        // and goes to the left edge whatever x is.
        const float spare = std::max(0.0f, (b.z - b.x) - (v.z - v.x));
        offset.x = (v.x - spare * x) - b.x;
    }
    if (CanMoveVertically()) {
        const float spare = std::max(0.0f, (b.w - b.y) - (v.w - v.y));
        offset.y = (v.w + spare * y) - b.w;
    }
    MoveRelative(glm::vec3(offset, 0.0f));
}

void ScrollView::ResetPosition() {
    if (!IsActiveAndEnabled()) {
        return;
    }
    // A running spring or leftover momentum would carry the content off the reset position again.
    SpringPanel::Stop(GetObject());
    m_Momentum = {0.0f, 0.0f};
    m_Velocity = {0.0f, 0.0f};
    SetDragAmount(m_RelativePositionOnReset.x, m_RelativePositionOnReset.y);
}

void ScrollView::Press(bool down) {
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (down) {
        SpringPanel::Stop(GetObject());
        m_Pressed = true;
        m_DragStarted = false;
        m_Velocity = {0.0f, 0.0f};
        m_Momentum = {0.0f, 0.0f};
        return;
    }
    if (!m_Pressed) {
        return;
    }
    m_Pressed = false;
    const bool dragged = m_DragStarted;
    m_DragStarted = false;
    bool springing = false;
    if (m_RestrictWithinPanel) {
        springing = RestrictWithinBounds(m_DragEffect != DragEffect::MomentumAndSpring);
    }
    // An amount of 35 passes the drag velocity on unchanged; 17.5 would halve it.
    if (!springing && m_DragEffect != DragEffect::None) {
        m_Momentum = m_Velocity * (m_MomentumAmount / 35.0f);
    }
    m_Moving = !springing && glm::length(m_Momentum) > kRestSpeed;
    // The end of the drag is reported before the stop, and a tap that never dragged reports
    // neither here.
    if (dragged) {
        m_OnDragFinished.Invoke();
    }
    if (!springing && !m_Moving && dragged) {
        m_OnStoppedMoving.Invoke();
    }
}

void ScrollView::Drag(const glm::vec2& pixels) {
    if (!m_Pressed || !IsActiveAndEnabled() || !ShouldMove()) {
        return;
    }
    if (!m_DragStarted) {
        m_DragStarted = true;
        m_OnDragStarted.Invoke();
    }
    const UICamera* camera = UICamera::Main();
    const float perPixel = camera != nullptr ? camera->UnitsPerPixel() : 1.0f;
    const eng::Transform* parent = GetTransform().Parent();
    const glm::vec2 scale = parent != nullptr ? glm::vec2(parent->LossyScale()) : glm::vec2(1.0f);
    // Pixels become world units, then units of the parent's space, where the local position lives:
    // 10 pixels at 2 units each under a parent scaled by 0.5 give 40.
    glm::vec2 offset = Mask(pixels * perPixel / scale);
    if (m_RestrictWithinPanel && m_DragEffect == DragEffect::MomentumAndSpring && m_IOSDragEmulation) {
        // Past the edge the content follows the finger at half speed.
        const glm::vec2 c = ConstrainOffset(Bounds());
        // Opposite signs mean the drag pulls further from the edge; on either axis this slows
        // both. A drag back towards the edge keeps full speed.
        if ((c.x != 0.0f && c.x * offset.x < 0.0f) || (c.y != 0.0f && c.y * offset.y < 0.0f)) {
            offset *= 0.5f;
        }
    }
    const float dt = float(eng::Time::UnscaledDeltaTime());
    // Averaging with the previous value smooths out uneven frames: from rest, 10 units in 0.02 s
    // measure 500 and store 250. A zero time step cannot be divided by.
    if (dt > 0.0f) {
        m_Velocity = glm::mix(m_Velocity, offset / dt, 0.5f);
    }
    MoveRelative(glm::vec3(offset, 0.0f));
    if (m_RestrictWithinPanel && m_DragEffect != DragEffect::MomentumAndSpring) {
        RestrictWithinBounds(true);
    }
}

void ScrollView::LateUpdate() {
    if (m_Pressed || !m_Moving) {
        return;
    }
    const float dt = float(eng::Time::UnscaledDeltaTime());
    MoveRelative(glm::vec3(m_Momentum * dt, 0.0f));
    // The decay follows elapsed time, not the frame count: 500 units per second fall below
    // kRestSpeed after about 0.69 s.
    m_Momentum *= std::exp(-kMomentumDamping * dt);
    bool springing = false;
    if (m_RestrictWithinPanel) {
        // An instant correction also returns true, but only a spring reports the stop through its
        // own callback. After an instant one, the cleared momentum ends the motion below and the
        // stop is reported there.
        springing = RestrictWithinBounds(m_DragEffect != DragEffect::MomentumAndSpring) &&
                    m_DragEffect == DragEffect::MomentumAndSpring;
    }
    if (springing || glm::length(m_Momentum) < kRestSpeed) {
        m_Moving = false;
        m_Momentum = {0.0f, 0.0f};
        if (!springing) {
            m_OnStoppedMoving.Invoke();
        }
    }
}

} // namespace tk
