/*
 * Sets the local x and y of the children by their place in the collected list, or rounds their
 * present position to cells. Reposition runs at Start, on a direct call, or in the Update after a
 * request. It then optionally brings the parent scroll view back within its bounds, and finally
 * calls the listeners.
 */
#include "toolkit/layout/Grid.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/layout/ScrollView.h"

#include <cmath>
#include <vector>

namespace tk {

void Grid::Describe(eng::Fields& fields) {
    fields("arrangement", m_Arrangement);
    fields("sorting", m_Sorting);
    fields("maxPerLine", m_MaxPerLine);
    fields("cellWidth", m_CellWidth);
    fields("cellHeight", m_CellHeight);
    fields("hideInactive", m_HideInactive);
    fields("keepWithinPanel", m_KeepWithinPanel);
    fields.Method("Reposition", [this] { Reposition(); });
}

void Grid::Start() {
    Reposition();
}

void Grid::Update() {
    if (m_RepositionNow) {
        // Cleared first, so a request made by a listener during Reposition is kept for the next
        // Update.
        m_RepositionNow = false;
        Reposition();
    }
}

void Grid::Reposition() {
    std::vector<eng::Transform*> children;
    LayoutChildren::Collect(GetTransform(), m_HideInactive, m_Sorting, m_OnCustomSort, children);
    // One more than the number of children keeps them all on one line and the divisor above zero
    // even with no children.
    const int perLine = m_MaxPerLine > 0 ? m_MaxPerLine : int(children.size()) + 1;
    for (std::size_t i = 0; i < children.size(); ++i) {
        eng::Transform* t = children[i];
        glm::vec3 p = t->LocalPosition();
        // With three per line, child 4 gets along 1 and across 1: in a horizontal arrangement of
        // 200 by 200 cells that is (200, -200).
        const int along = int(i) % perLine;
        const int across = int(i) / perLine;
        switch (m_Arrangement) {
        case GridArrangement::Horizontal:
            p.x = m_CellWidth * float(along);
            p.y = -m_CellHeight * float(across);
            break;
        case GridArrangement::Vertical:
            p.x = m_CellWidth * float(across);
            p.y = -m_CellHeight * float(along);
            break;
        default:
            // At width 200, x 290 is 1.45 cells and snaps to 200. A size of zero or less leaves
            // that coordinate as it is.
            if (m_CellWidth > 0.0f) {
                p.x = std::round(p.x / m_CellWidth) * m_CellWidth;
            }
            if (m_CellHeight > 0.0f) {
                p.y = std::round(p.y / m_CellHeight) * m_CellHeight;
            }
            break;
        }
        t->SetLocalPosition(p);
    }
    if (m_KeepWithinPanel) {
        if (ScrollView* scroll = GetComponentInParent<ScrollView>(); scroll != nullptr) {
            scroll->RestrictWithinBounds(true);
        }
    }
    m_OnReposition.Invoke();
}

} // namespace tk
