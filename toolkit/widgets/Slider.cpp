/*
 * Converts the current touch into a share of the bar's length and passes it to SetValue, on a
 * press and during a drag; a release leaves the value alone.
 */
#include "toolkit/widgets/Slider.h"

#include "engine/core/Object.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/core/Widget.h"
#include "toolkit/input/EventSystem.h"

namespace tk {

void Slider::OnPress(bool down) {
    if (down) {
        FollowTouch();
    }
}

void Slider::OnDrag(const glm::vec2&) {
    FollowTouch();
}

void Slider::FollowTouch() {
    const TouchState* touch = EventSystem::CurrentTouch();
    // This is the slider's own widget, not the foreground, whose size may change with the value.
    const Widget* bar = GetComponent<Widget>();
    const UICamera* camera = UICamera::Main();
    if (touch == nullptr || bar == nullptr || camera == nullptr) {
        return;
    }
    const glm::vec3 local = GetTransform().InverseTransformPoint(camera->ScreenToWorld(touch->m_Position));
    const glm::vec4 r = bar->LocalRect();
    // On a bar from -100 to 100, a touch at 50 gives 150 / 200 = 0.75, or 0.25 when inverted. The
    // length is at least 1 to avoid dividing by zero, and SetValue clamps touches beyond the ends.
    float t = IsHorizontal() ? (local.x - r.x) / std::max(1.0f, r.z - r.x)
                             : (local.y - r.y) / std::max(1.0f, r.w - r.y);
    if (IsInverted()) {
        t = 1.0f - t;
    }
    SetValue(t);
}

} // namespace tk
