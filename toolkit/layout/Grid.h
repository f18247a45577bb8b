#pragma once

#include "engine/core/Component.h"
#include "toolkit/core/CallbackList.h"
#include "toolkit/layout/LayoutSorting.h"

namespace tk {

enum class GridArrangement { Horizontal = 0, Vertical = 1, CellSnap = 2, MaxCount = 3 };

// Places its children on cells of a fixed size, starting at its own origin and
// going right and down: rows of `maxPerLine` (0 = one line) for a horizontal
// arrangement, columns for a vertical one; cell snap rounds each child to the
// nearest cell instead.
class Grid : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override;
    void Update() override;

    void Reposition();
    // Lays out again in the next frame.
    void RequestReposition() { m_RepositionNow = true; }

    GridArrangement m_Arrangement = GridArrangement::Horizontal;
    LayoutSorting m_Sorting = LayoutSorting::None;
    int m_MaxPerLine = 0;
    float m_CellWidth = 200.0f;
    float m_CellHeight = 200.0f;
    bool m_HideInactive = true;
    bool m_KeepWithinPanel = false;
    LayoutChildren::Compare m_OnCustomSort;
    CallbackList m_OnReposition;

private:
    bool m_RepositionNow = false;
};

} // namespace tk
