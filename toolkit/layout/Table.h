#pragma once

#include "engine/core/Component.h"
#include "toolkit/core/CallbackList.h"
#include "toolkit/layout/LayoutSorting.h"

#include <glm/glm.hpp>

namespace tk {

enum class TableDirection { Down = 0, Up = 1, MaxCount = 2 };

// Lays its children out in columns sized by their widgets: each column as wide
// as its widest child, each row as high as its highest, with padding around
// every child. `columns` 0 puts everything on one row.
class Table : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override;
    void Update() override;

    void Reposition();
    void RequestReposition() { m_RepositionNow = true; }

    int m_Columns = 0;
    TableDirection m_Direction = TableDirection::Down;
    LayoutSorting m_Sorting = LayoutSorting::None;
    glm::vec2 m_Padding{0.0f};
    bool m_HideInactive = true;
    bool m_KeepWithinPanel = false;
    LayoutChildren::Compare m_OnCustomSort;
    CallbackList m_OnReposition;

private:
    bool m_RepositionNow = false;
};

} // namespace tk
