#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <deque>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class ObjectTemplate;
}
class IReuseCellData;
class UIReuseScrollView;
class UIReuseScrollViewCell;

// A long list shown through a small ring of cells: as the list scrolls, the
// cell that leaves one end moves to the other and shows the item now there.
class UIReuseGrid : public eng::Component {
public:
    using CellFactory = std::function<eng::Object*()>;

    static constexpr std::size_t FreeCellCapacity = 128;

    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Update() override;

    // Builds the ring once; the factory, when given, makes the cell objects.
    void InitData(CellFactory factory);
    void ClearInitData() { m_Initialized = false; }
    void AddItem(IReuseCellData* item, bool refresh);
    void RemoveItem(IReuseCellData* item, bool refresh);
    void ClearItem(bool refresh, bool active);
    void UpdateAllCellData();

    IReuseCellData* GetCellData(int index) const;
    eng::Object* GetCell(int index) const;
    int GetCellCount() const { return static_cast<int>(m_Cells.size()); }
    int MaxCellData() const { return static_cast<int>(m_Data.size()); }
    int VisibleLines() const { return m_VisibleLines; }

private:
    struct Cell {
        eng::Ref<eng::Object> m_Object;
        eng::Ref<UIReuseScrollViewCell> m_View;
    };

    bool IsVertical() const;
    void UpdateLayout();
    void UpdateBounds();
    eng::Object* MakeCellObject();
    void Refresh(bool full);
    void RefreshOneColumn(bool full);
    void RefreshColumns(bool full);
    void Fill(Cell& cell, int index);
    // The scroll distance from the list's start, in content units.
    float ScrollOffset() const;
    float ScrollPosition() const;

    eng::Ref<UIReuseScrollView> m_ReuseScrollView;
    std::shared_ptr<eng::ObjectTemplate> m_ScrollViewPrefab;
    std::string m_ScrollViewPrefabPath;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    bool m_InitCreateData = false;
    float m_ItemScale = 1.0f;
    int m_Column = 1;

    int m_VisibleLines = 0;
    std::vector<Cell> m_Cells;
    std::deque<Cell> m_FreeCells;
    float m_LastScrollPosition = -1.0f;
    std::vector<IReuseCellData*> m_Data;
    glm::vec3 m_ParkPosition{0.0f};
    bool m_Initialized = false;
    CellFactory m_CellFactory;
};
