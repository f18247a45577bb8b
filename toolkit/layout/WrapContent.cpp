/*
 * Recycles a fixed set of children along the scroll axis. Start lines them up with SortItems;
 * Wrap, repeated in LateUpdate, compares each child with the panel's centre and shifts strays by a
 * whole row length. Wrap reads an item's index back from its position, so items have to stay on
 * multiples of m_ItemSize.
 */
#include "toolkit/layout/WrapContent.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "toolkit/layout/LayoutSorting.h"
#include "toolkit/layout/ScrollView.h"

#include <cmath>
#include <vector>

namespace tk {

void WrapContent::Describe(eng::Fields& fields) {
    fields("itemSize", m_ItemSize);
    fields("minIndex", m_MinIndex);
    fields("maxIndex", m_MaxIndex);
}

ScrollView* WrapContent::GetScrollView() {
    // An empty result is not final: the next call looks again.
    if (!m_ScrollView) {
        m_ScrollView = eng::Ref<ScrollView>(GetComponentInParent<ScrollView>());
    }
    return m_ScrollView.Get();
}

void WrapContent::Start() {
    SortItems();
    Wrap();
}

void WrapContent::LateUpdate() {
    Wrap();
}

void WrapContent::SortItems() {
    const ScrollView* scroll = GetScrollView();
    const bool vertical = scroll != nullptr && scroll->m_Movement == ScrollMovement::Vertical;
    std::vector<eng::Transform*> items;
    LayoutChildren::Collect(GetTransform(), false, LayoutSorting::Alphabetic, {}, items);
    for (std::size_t i = 0; i < items.size(); ++i) {
        glm::vec3 p = items[i]->LocalPosition();
        const float along = float(m_ItemSize) * float(i);
        p.x = vertical ? 0.0f : along;
        p.y = vertical ? -along : 0.0f;
        items[i]->SetLocalPosition(p);
        if (m_OnInitializeItem) {
            m_OnInitializeItem(items[i]->GetObject(), int(i), vertical ? -int(i) : int(i));
        }
    }
}

void WrapContent::Wrap() {
    ScrollView* scroll = GetScrollView();
    const Panel* panel = scroll != nullptr ? scroll->GetPanel() : nullptr;
    const std::size_t count = GetTransform().ChildCount();
    if (panel == nullptr || count == 0 || m_ItemSize <= 0) {
        return;
    }
    const bool vertical = scroll->m_Movement == ScrollMovement::Vertical;
    glm::vec3 corners[4];
    panel->WorldCorners(corners);
    // Brought into this object's space, because the item positions are local to it.
    const glm::vec3 centre = GetTransform().InverseTransformPoint((corners[0] + corners[2]) * 0.5f);
    // Half the row's length: five items of 100 give 250. With the centre at 300, the item at 0
    // lies 300 behind, jumps by 500 and gets index 5.
    const float extent = float(m_ItemSize) * float(count) * 0.5f;
    const bool bounded = m_MinIndex != m_MaxIndex;
    for (std::size_t i = 0; i < count; ++i) {
        eng::Transform* item = GetTransform().Child(i);
        glm::vec3 p = item->LocalPosition();
        // A reference into p, so assigning it below also changes the position that is stored.
        float& along = vertical ? p.y : p.x;
        const float distance = along - (vertical ? centre.y : centre.x);
        float moved = along;
        // One call moves an item by a single row length at most, so a long scroll can take several
        // frames to catch up.
        if (distance < -extent) {
            moved += extent * 2.0f;
        } else if (distance > extent) {
            moved -= extent * 2.0f;
        } else {
            continue;
        }
        const int real = int(std::lround(moved / float(m_ItemSize))) * (vertical ? -1 : 1);
        // An item whose new index would fall outside the bounds stays where it is.
        if (bounded && (real < m_MinIndex || real > m_MaxIndex)) {
            continue;
        }
        along = moved;
        item->SetLocalPosition(p);
        if (m_OnInitializeItem) {
            m_OnInitializeItem(item->GetObject(), int(i), real);
        }
    }
}

} // namespace tk
