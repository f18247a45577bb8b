/*
 * Places children cell by cell, row after row, in two passes. Reposition first measures the
 * children to find column widths and row heights, then derives positions from their sums, since a
 * cell's place depends on the columns and rows before it. It runs at Start, in Update after a
 * request, or by direct call.
 */
#include "toolkit/layout/Table.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/WidgetBounds.h"
#include "toolkit/layout/ScrollView.h"

#include <algorithm>
#include <vector>

namespace tk {

void Table::Describe(eng::Fields& fields) {
    fields("columns", m_Columns);
    fields("direction", m_Direction);
    fields("sorting", m_Sorting);
    fields("padding", m_Padding);
    fields("hideInactive", m_HideInactive);
    fields("keepWithinPanel", m_KeepWithinPanel);
    fields.Method("Reposition", [this] { Reposition(); });
}

void Table::Start() {
    Reposition();
}

void Table::Update() {
    if (m_RepositionNow) {
        // Cleared first, so a request made from m_OnReposition survives until the next update.
        m_RepositionNow = false;
        Reposition();
    }
}

void Table::Reposition() {
    std::vector<eng::Transform*> children;
    LayoutChildren::Collect(GetTransform(), m_HideInactive, m_Sorting, m_OnCustomSort, children);
    // At least 1 even without children, because it is used as a divisor below. The row count
    // rounds up: 7 children in 3 columns give 3 rows.
    const std::size_t columns =
        m_Columns > 0 ? std::size_t(m_Columns) : std::max<std::size_t>(1, children.size());
    const std::size_t rows = children.empty() ? 0 : (children.size() + columns - 1) / columns;
    std::vector<glm::vec4> bounds(children.size());
    std::vector<float> widths(columns, 0.0f);
    std::vector<float> heights(rows, 0.0f);
    for (std::size_t i = 0; i < children.size(); ++i) {
        WidgetBounds::Relative(*children[i], children[i]->GetObject(), bounds[i]);
        // Bounds are in the child's space; scale them to the table's.
        bounds[i] *= glm::vec4(glm::vec2(children[i]->LocalScale()), glm::vec2(children[i]->LocalScale()));
        widths[i % columns] = std::max(widths[i % columns], bounds[i].z - bounds[i].x);
        heights[i / columns] = std::max(heights[i / columns], bounds[i].w - bounds[i].y);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::size_t col = i % columns;
        const std::size_t row = i / columns;
        float x = 0.0f;
        for (std::size_t c = 0; c < col; ++c) {
            x += widths[c] + 2.0f * m_Padding.x;
        }
        float y = 0.0f;
        for (std::size_t r = 0; r < row; ++r) {
            y += heights[r] + 2.0f * m_Padding.y;
        }
        glm::vec3 p = children[i]->LocalPosition();
        // Subtracting the bounds' minimum aligns the child's left edge, not its origin. In column
        // 1, after a width of 40 with padding 5, the edge lands at 55; bounds starting at -20 give
        // x = 75.
        p.x = x + m_Padding.x - bounds[i].x;
        if (m_Direction == TableDirection::Down) {
            p.y = -y - m_Padding.y - bounds[i].w;
        } else {
            p.y = y + m_Padding.y - bounds[i].y;
        }
        children[i]->SetLocalPosition(p);
    }
    if (m_KeepWithinPanel) {
        if (ScrollView* scroll = GetComponentInParent<ScrollView>(); scroll != nullptr) {
            // Has to follow the placing of the children, as it reads the content's new extent.
            scroll->RestrictWithinBounds(true);
        }
    }
    m_OnReposition.Invoke();
}

} // namespace tk
