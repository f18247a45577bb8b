/*
 * Lists the enabled colliders, tests points against their boxes, and finds the widget or panel
 * that gives a collider its order. The order widget is looked up on first use and cached until the
 * collider is enabled again or that widget disappears.
 */
#include "toolkit/input/BoxCollider.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Widget.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

std::vector<BoxCollider*>& Colliders() {
    static std::vector<BoxCollider*> colliders;
    return colliders;
}

unsigned& NextSerial() {
    static unsigned serial = 0;
    return serial;
}

} // namespace

void BoxCollider::Describe(eng::Fields& fields) {
    fields("center", m_Center);
    fields("size", m_Size);
    fields("isTrigger", m_IsTrigger);
}

void BoxCollider::OnEnable() {
    // Serials start at 1 and grow with each enabling, so a collider switched off and on again
    // counts as the newest.
    m_Serial = ++NextSerial();
    m_OrderKnown = false;
    Colliders().push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Colliders(), this);
}

const std::vector<BoxCollider*>& BoxCollider::All() {
    return Colliders();
}

bool BoxCollider::Contains(const glm::vec3& world) const {
    const glm::vec3 local = GetTransform().InverseTransformPoint(world);
    // Depth is ignored and the border counts as inside: a width of 100 around 0 covers -50 to 50.
    const glm::vec2 d = glm::abs(glm::vec2(local) - glm::vec2(m_Center));
    return d.x <= std::abs(m_Size.x) * 0.5f && d.y <= std::abs(m_Size.y) * 0.5f;
}

Widget* BoxCollider::OrderWidget() {
    // Finding no widget is remembered too, so one added later is noticed only after the next
    // enabling.
    if (!m_OrderKnown || (m_HadWidget && !m_Widget)) {
        Widget* w = GetComponent<Widget>();
        if (w == nullptr) {
            w = GetComponentInChildren<Widget>();
        }
        m_Widget = eng::Ref<Widget>(w);
        m_HadWidget = w != nullptr;
        m_OrderKnown = true;
    }
    return m_Widget.Get();
}

Panel* BoxCollider::OrderPanel() {
    if (Widget* w = OrderWidget(); w != nullptr) {
        return w->GetPanel();
    }
    if (!m_Panel) {
        m_Panel = eng::Ref<Panel>(GetComponentInParent<Panel>());
    }
    return m_Panel.Get();
}

} // namespace tk
