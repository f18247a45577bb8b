/*
 * Passes presses and drags on its object to a scroll view, which is looked up among the parents
 * when none is set and then remembered. m_Pressed tracks whether the view was told of a press, so
 * that disabling the component midway can release it.
 */
#include "toolkit/layout/DragScrollView.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/layout/ScrollView.h"

namespace tk {

void DragScrollView::Describe(eng::Fields& fields) {
    fields("scrollView", m_ScrollView);
}

ScrollView* DragScrollView::Target() {
    if (!m_ScrollView) {
        m_ScrollView = eng::Ref<ScrollView>(GetComponentInParent<ScrollView>());
    }
    return m_ScrollView.Get();
}

void DragScrollView::OnDisable() {
    // Turned off while pressed (an item lifted for dragging): the list lets go.
    if (m_Pressed) {
        m_Pressed = false;
        if (ScrollView* scroll = m_ScrollView.Get(); scroll != nullptr) {
            scroll->Press(false);
        }
    }
}

void DragScrollView::OnPress(bool down) {
    if (ScrollView* scroll = Target(); scroll != nullptr) {
        m_Pressed = down;
        scroll->Press(down);
    }
}

void DragScrollView::OnDrag(const glm::vec2& delta) {
    // After OnDisable has let go, the rest of the same drag is ignored until a new press.
    if (ScrollView* scroll = Target(); scroll != nullptr && m_Pressed) {
        scroll->Drag(delta);
    }
}

} // namespace tk
