/*
 * Finds the active child nearest to the middle of a scroll view's window and springs the scroll
 * view until that child sits there. Start hooks Recenter to the end of a drag; Recenter picks the
 * child and CenterOn computes the target, records the child and informs the listeners. CenterOn
 * can also be called directly with a chosen child. Without a scroll view or its panel, both do
 * nothing.
 */
#include "toolkit/layout/CenterOnChild.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "toolkit/layout/ScrollView.h"
#include "toolkit/layout/SpringPanel.h"

#include <limits>

namespace tk {
namespace {

glm::vec3 WindowCentre(const Panel& panel) {
    glm::vec3 corners[4];
    panel.WorldCorners(corners);
    // Corners 0 and 2 are diagonal opposites, so their mean is the centre.
    return (corners[0] + corners[2]) * 0.5f;
}

} // namespace

void CenterOnChild::Describe(eng::Fields& fields) {
    fields("springStrength", m_SpringStrength);
    fields.Method("Recenter", [this] { Recenter(); });
}

ScrollView* CenterOnChild::GetScrollView() {
    if (!m_ScrollView) {
        m_ScrollView = eng::Ref<ScrollView>(GetComponentInParent<ScrollView>());
    }
    return m_ScrollView.Get();
}

void CenterOnChild::Start() {
    ScrollView* scroll = GetScrollView();
    if (scroll != nullptr && !m_Hooked) {
        m_Hooked = true;
        // The listener is never removed, so it holds a Ref and checks it in case this component is
        // gone or turned off by then.
        eng::Ref<CenterOnChild> self(this);
        scroll->m_OnDragFinished.Add([self] {
            if (self && self->IsActiveAndEnabled()) {
                self->Recenter();
            }
        });
    }
}

void CenterOnChild::Recenter() {
    ScrollView* scroll = GetScrollView();
    const Panel* panel = scroll != nullptr ? scroll->GetPanel() : nullptr;
    if (panel == nullptr) {
        return;
    }
    const glm::vec3 centre = WindowCentre(*panel);
    eng::Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (eng::Transform* child : GetTransform().Children()) {
        if (!child->GetObject().ActiveInHierarchy()) {
            continue;
        }
        // Depth is ignored, and of two equally near children the first stays chosen.
        const float d = glm::length(glm::vec2(child->Position() - centre));
        if (d < bestDistance) {
            bestDistance = d;
            best = &child->GetObject();
        }
    }
    if (best != nullptr) {
        CenterOn(*best);
    }
}

void CenterOnChild::CenterOn(eng::Object& child) {
    ScrollView* scroll = GetScrollView();
    const Panel* panel = scroll != nullptr ? scroll->GetPanel() : nullptr;
    if (panel == nullptr) {
        return;
    }
    const eng::Transform& pt = scroll->GetTransform();
    // Both points are taken into the scroll view's space. With the child at x 300 and the centre
    // at 100 the offset is 200, so a view at local x 50 is sent to -150.
    glm::vec3 offset = pt.InverseTransformPoint(child.GetTransform().Position()) -
                       pt.InverseTransformPoint(WindowCentre(*panel));
    if (!scroll->CanMoveHorizontally()) {
        offset.x = 0.0f;
    }
    if (!scroll->CanMoveVertically()) {
        offset.y = 0.0f;
    }
    offset.z = 0.0f;
    SpringPanel::Begin(scroll->GetObject(), pt.LocalPosition() - offset, m_SpringStrength);
    m_Centered = eng::Ref<eng::Object>(&child);
    // Listeners are called right after the spring is begun, without waiting for the list to
    // arrive.
    m_OnCenter.Invoke(child);
}

} // namespace tk
