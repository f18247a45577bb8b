/*
 * Shows a long item list through a small ring of cell objects that are moved and refilled while
 * the view scrolls. InitData builds the ring from a factory, pooled cells or a template, and
 * AddItem, RemoveItem and ClearItem call it before they edit the list. UpdateAllCellData is the
 * full path: scroll bounds, layout, then every visible cell. Update compares the scroll position
 * with the stored one and usually refills just the cells that changed ends. Layout can change the
 * visible line count after the ring is built, so the refresh code also checks the number of cells.
 */
#include "ui/reuse/UIReuseGrid.h"

#include "app/resources/QXResourceCache.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Log.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "toolkit/core/Panel.h"
#include "ui/reuse/IReuseCellData.h"
#include "ui/reuse/UIReuseScrollView.h"
#include "ui/reuse/UIReuseScrollViewCell.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr const char* kCellName = "CellObject";

// Rounds up for values of zero or more: 7 items in 3 columns give (7 + 2) / 3 = 3 rows. A divisor
// of zero or less gives 0 instead of a division fault.
int CeilDiv(int value, int divisor) {
    return divisor > 0 ? (value + divisor - 1) / divisor : 0;
}

} // namespace

void UIReuseGrid::Describe(eng::Fields& fields) {
    fields("m_ReuseScrollView", m_ReuseScrollView);
    fields("m_ScrollViewPrefabPath", m_ScrollViewPrefabPath);
    fields("m_cellWidth", m_cellWidth);
    fields("m_cellHeight", m_cellHeight);
    fields("m_InitCreateData", m_InitCreateData);
    fields("m_ItemScale", m_ItemScale);
    fields("m_Column", m_Column);
}

void UIReuseGrid::Awake() {
    // Builds the ring early only when all of these hold; otherwise the first add, remove or clear
    // builds it.
    if (m_ReuseScrollView &&
        (m_ReuseScrollView->m_Movement == tk::ScrollMovement::Horizontal ||
         m_ReuseScrollView->m_Movement == tk::ScrollMovement::Vertical) &&
        m_cellWidth != 0 && m_InitCreateData) {
        InitData(nullptr);
    }
}

// Without a scroll view this is false, so the grid is then laid out as horizontal.
bool UIReuseGrid::IsVertical() const {
    return m_ReuseScrollView && m_ReuseScrollView->m_Movement == tk::ScrollMovement::Vertical;
}

void UIReuseGrid::UpdateLayout() {
    const tk::Panel* panel = m_ReuseScrollView ? m_ReuseScrollView->GetPanel() : nullptr;
    const glm::vec4 clip = panel != nullptr ? panel->BaseClipRegion() : glm::vec4(0.0f);
    const glm::vec3 origin =
        m_ReuseScrollView ? m_ReuseScrollView->GetTransform().LocalPosition() : glm::vec3(0.0f);
    // The extra line covers the scroll position where one line is partly cut off at each end. A
    // clip 500 high with cells of 120 gives ceil(4.17) + 1 = 6 lines.
    if (IsVertical()) {
        m_VisibleLines =
            m_cellHeight > 0 ? static_cast<int>(std::ceil(clip.w / static_cast<float>(m_cellHeight))) + 1 : 1;
        m_ParkPosition = origin - glm::vec3(0.0f, static_cast<float>(m_cellHeight), 0.0f);
    } else {
        m_VisibleLines =
            m_cellWidth > 0 ? static_cast<int>(std::ceil(clip.z / static_cast<float>(m_cellWidth))) + 1 : 1;
        m_ParkPosition = origin + glm::vec3(static_cast<float>(m_cellWidth), 0.0f, 0.0f);
    }
    // RefreshColumns takes a remainder by this count, so it must not fall below one.
    m_VisibleLines = std::max(1, m_VisibleLines);
}

eng::Object* UIReuseGrid::MakeCellObject() {
    if (m_CellFactory) {
        return m_CellFactory();
    }
    // The template is loaded on first need and then kept for the remaining cells.
    if (!m_ScrollViewPrefab && !m_ScrollViewPrefabPath.empty()) {
        m_ScrollViewPrefab = QXResourceCache::Load<eng::ObjectTemplate>(m_ScrollViewPrefabPath);
    }
    if (!m_ScrollViewPrefab) {
        std::string text = "recycling grid \"";
        text += GetObject().Name();
        text += "\": no cell template at \"";
        text += m_ScrollViewPrefabPath;
        text += "\"";
        eng::Log::Error(text);
        return nullptr;
    }
    return eng::Instantiate(*m_ScrollViewPrefab, &GetObject());
}

void UIReuseGrid::InitData(CellFactory factory) {
    // Later calls return here, and a factory passed then is ignored, until ClearInitData allows a
    // rebuild.
    if (m_Initialized) {
        return;
    }
    m_CellFactory = std::move(factory);
    if (!m_ReuseScrollView) {
        m_ReuseScrollView = GetComponentInParent<UIReuseScrollView>();
    }
    // Must run before the slots are counted, as it sets m_VisibleLines.
    UpdateLayout();

    // On a rebuild the old cells are hidden and pooled, up to FreeCellCapacity.
    for (Cell& cell : m_Cells) {
        if (cell.m_Object) {
            cell.m_Object->SetActive(false);
            if (m_FreeCells.size() < FreeCellCapacity) {
                m_FreeCells.push_back(cell);
            }
        }
    }
    m_Cells.clear();

    const int columns = std::max(1, m_Column);
    const int slots = m_VisibleLines * columns;
    m_Cells.reserve(static_cast<std::size_t>(slots));
    for (int slot = 0; slot < slots; ++slot) {
        eng::Object* object = nullptr;
        // Pooled cells are taken only when no factory is set, so a factory supplies its whole ring
        // itself. Pool entries whose object is gone are dropped on the way.
        if (!m_CellFactory) {
            while (!m_FreeCells.empty() && object == nullptr) {
                object = m_FreeCells.front().m_Object.Get();
                m_FreeCells.pop_front();
            }
        }
        if (object == nullptr) {
            object = MakeCellObject();
        }
        // The ring may end up shorter than planned, which is why refreshes check GetCellCount.
        if (object == nullptr) {
            break;
        }
        object->GetTransform().SetParent(&GetTransform(), false);
        object->GetTransform().SetLocalScale(glm::vec3(m_ItemScale, m_ItemScale, 1.0f));
        object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
        std::string name = kCellName;
        name += ": ";
        if (columns == 1) {
            // Single-column cells stay hidden until a full refresh gives them an item; with
            // several columns, RefreshColumns does the hiding. There the name holds column and
            // row: slot 7 of 3 columns is "1x2".
            object->SetActive(false);
            name += std::to_string(slot);
        } else {
            name += std::to_string(slot % columns);
            name += 'x';
            name += std::to_string(slot / columns);
        }
        object->SetName(std::move(name));
        m_Cells.push_back(Cell{object, object->GetComponent<UIReuseScrollViewCell>()});
    }
    m_Initialized = true;
}

void UIReuseGrid::AddItem(IReuseCellData* item, bool refresh) {
    InitData(nullptr);
    if (item != nullptr) {
        // The list keeps a plain pointer and never deletes it, so the item must outlive its stay
        // in the list.
        m_Data.push_back(item);
    }
    if (refresh) {
        UpdateAllCellData();
    }
}

void UIReuseGrid::RemoveItem(IReuseCellData* item, bool refresh) {
    InitData(nullptr);
    // Removes the first match only; an item added twice stays in the list once. An unknown item
    // changes nothing.
    if (auto it = std::find(m_Data.begin(), m_Data.end(), item); it != m_Data.end()) {
        m_Data.erase(it);
    }
    if (refresh) {
        UpdateAllCellData();
    }
}

void UIReuseGrid::ClearItem(bool refresh, bool active) {
    InitData(nullptr);
    // Sets all cells to the wanted state before the list is emptied. In a single column a
    // following refresh finds no items and leaves that state alone.
    for (Cell& cell : m_Cells) {
        if (cell.m_Object) {
            cell.m_Object->SetActive(active);
        }
    }
    m_Data.clear();
    if (refresh) {
        UpdateAllCellData();
    }
}

void UIReuseGrid::UpdateAllCellData() {
    // Bounds come first because restricting the view to them can move it, and Refresh reads the
    // resulting position. Storing that position last keeps the next Update from repeating the
    // work.
    UpdateBounds();
    UpdateLayout();
    Refresh(true);
    m_LastScrollPosition = ScrollPosition();
}

void UIReuseGrid::UpdateBounds() {
    if (!m_ReuseScrollView) {
        return;
    }
    const tk::Panel* panel = m_ReuseScrollView->GetPanel();
    const glm::vec4 clip = panel != nullptr ? panel->BaseClipRegion() : glm::vec4(0.0f);
    const glm::vec2 soft = panel != nullptr ? panel->ClipSoftness() : glm::vec2(0.0f);
    const glm::vec3 grid = GetTransform().LocalPosition();
    // Line 0 starts at the window's inner top (left) edge while nothing is scrolled.
    const float left = clip.x - (clip.z * 0.5f - soft.x);
    const float top = clip.y + (clip.w * 0.5f - soft.y);
    glm::vec4 bounds;
    if (IsVertical()) {
        // A partly filled last row counts in full: 7 items in 3 columns at height 100 make the
        // content 300 high. The horizontal branch gives every item its own line and ignores
        // m_Column.
        const int rows = m_Column > 1 ? CeilDiv(MaxCellData(), m_Column) : MaxCellData();
        const float height = static_cast<float>(rows) * static_cast<float>(m_cellHeight);
        bounds = {left + grid.x, top + grid.y - height, left + grid.x + clip.z - 2.0f * soft.x, top + grid.y};
    } else {
        const float width = static_cast<float>(MaxCellData()) * static_cast<float>(m_cellWidth);
        bounds = {left + grid.x, top + grid.y - (clip.w - 2.0f * soft.y), left + grid.x + width,
                  top + grid.y};
    }
    m_ReuseScrollView->SetBounds(bounds);
    m_ReuseScrollView->RestrictWithinBounds(true);
}

IReuseCellData* UIReuseGrid::GetCellData(int index) const {
    return index >= 0 && index < MaxCellData() ? m_Data[static_cast<std::size_t>(index)] : nullptr;
}

eng::Object* UIReuseGrid::GetCell(int index) const {
    return index >= 0 && index < GetCellCount() ? m_Cells[static_cast<std::size_t>(index)].m_Object.Get()
                                                : nullptr;
}

float UIReuseGrid::ScrollPosition() const {
    if (!m_ReuseScrollView) {
        return 0.0f;
    }
    const glm::vec3 position = m_ReuseScrollView->GetTransform().LocalPosition();
    return IsVertical() ? position.y : position.x;
}

// Content moves up in y but towards negative x as the list advances; the sign change makes the
// offset grow from the start in both directions.
float UIReuseGrid::ScrollOffset() const {
    return IsVertical() ? ScrollPosition() : -ScrollPosition();
}

void UIReuseGrid::Update() {
    if (!m_ReuseScrollView || !m_Initialized) {
        return;
    }
    const float position = ScrollPosition();
    if (position == m_LastScrollPosition) {
        return;
    }
    const float pitch = static_cast<float>(IsVertical() ? m_cellHeight : m_cellWidth);
    // A partial refresh recognises only a line that has just changed ends, so a longer jump
    // refills everything. With a pitch of 100, moving from 40 to 90 is partial and from 40 to 250
    // is full.
    const bool full = std::abs(std::abs(position) - std::abs(m_LastScrollPosition)) > pitch;
    Refresh(full);
    m_LastScrollPosition = position;
}

// The index must lie inside the list; both refresh methods check that before calling. The item
// learns its index first, so the view can read it in UpdateData.
void UIReuseGrid::Fill(Cell& cell, int index) {
    IReuseCellData* item = m_Data[static_cast<std::size_t>(index)];
    item->SetIndex(index);
    if (cell.m_View) {
        cell.m_View->UpdateData(*item);
    }
}

void UIReuseGrid::Refresh(bool full) {
    // An empty ring would lead to a remainder by zero in RefreshOneColumn.
    if (m_Cells.empty() || m_VisibleLines <= 0) {
        return;
    }
    if (m_Column > 1 && IsVertical()) {
        RefreshColumns(full);
    } else {
        RefreshOneColumn(full);
    }
}

void UIReuseGrid::RefreshOneColumn(bool full) {
    const bool vertical = IsVertical();
    const float pitch = static_cast<float>(vertical ? m_cellHeight : m_cellWidth);
    if (pitch <= 0.0f) {
        return;
    }
    // Limited to the cells that really exist, so a short ring still works.
    const int lines = std::min(m_VisibleLines, GetCellCount());
    const int first = static_cast<int>(std::floor(std::max(ScrollOffset(), 0.0f) / pitch));
    const int end = std::min(MaxCellData(), first + lines);
    const auto at = [&](int line) {
        const float along = static_cast<float>(line) * pitch;
        return vertical ? glm::vec3(0.0f, -along, 0.0f) : glm::vec3(along, 0.0f, 0.0f);
    };
    // Item c belongs to slot c % lines, so a cell keeps its item while it stays visible. With 6
    // lines and first = 2, items 2 to 7 use slots 2, 3, 4, 5, 0, 1; at first = 3, item 8 takes
    // slot 2, which item 2 has left.
    int slot = first % lines;
    for (int c = first; c < first + lines; ++c, slot = (slot + 1) % lines) {
        if (c >= end) {
            continue;
        }
        Cell& cell = m_Cells[static_cast<std::size_t>(slot)];
        if (!cell.m_Object) {
            continue;
        }
        eng::Transform& transform = cell.m_Object->GetTransform();
        if (full) {
            Fill(cell, c);
            if (!cell.m_Object->ActiveSelf()) {
                cell.m_Object->SetActive(true);
            }
        } else {
            const glm::vec3 position = transform.LocalPosition();
            // A cell's old position shows that it changed ends: scrolling on, the last item finds
            // its cell still one line before first; scrolling back, the first item finds its cell
            // just past the end. Exact comparison works because at() also produced the stored
            // position.
            if ((c == first && position == at(first + lines)) ||
                (c == end - 1 && position == at(first - 1))) {
                Fill(cell, c);
            }
        }
        // Written after the test above, which depends on the old position.
        transform.SetLocalPosition(at(c));
    }
}

void UIReuseGrid::RefreshColumns(bool full) {
    if (m_cellHeight <= 0) {
        return;
    }
    if (full) {
        // Everything is hidden first, so slots that get no item in this pass stay hidden.
        for (Cell& cell : m_Cells) {
            if (cell.m_Object) {
                cell.m_Object->SetActive(false);
            }
        }
    }
    const int columns = m_Column;
    const int ring = m_VisibleLines * columns;
    const float pitch = static_cast<float>(m_cellHeight);
    const int first = static_cast<int>(std::floor(std::max(ScrollOffset(), 0.0f) / pitch));
    const int rows = CeilDiv(MaxCellData(), columns);
    const int endRow = std::min(rows, first + m_VisibleLines);
    const auto rowY = [&](int row) { return -static_cast<float>(row) * pitch; };
    // A row starts at a multiple of the column count. With 3 columns and 5 visible lines, row 7
    // starts at slot (7 % 5) * 3 = 6, and its first item is 21.
    int slot = (first % m_VisibleLines) * columns;
    for (int j = first; j < first + m_VisibleLines; ++j) {
        for (int i = 0; i < columns; ++i, slot = (slot + 1) % ring) {
            const int o = i + columns * j;
            if (o >= MaxCellData() || slot >= GetCellCount()) {
                continue;
            }
            Cell& cell = m_Cells[static_cast<std::size_t>(slot)];
            if (!cell.m_Object) {
                continue;
            }
            eng::Transform& transform = cell.m_Object->GetTransform();
            const float y = transform.LocalPosition().y;
            // Comparing y is enough, since a slot keeps its column and only its row changes.
            const bool wrapped = (j == first && y == rowY(first + m_VisibleLines)) ||
                                 (j == endRow - 1 && y == rowY(first - 1));
            if (full) {
                Fill(cell, o);
            } else if (wrapped) {
                Fill(cell, o);
                cell.m_Object->SetActive(true);
            } else {
                // The cell already shows this item, so only the item's index is renewed.
                m_Data[static_cast<std::size_t>(o)]->SetIndex(o);
            }
            // A cell hidden for want of an item can gain one during a partial refresh and must
            // then be filled. A wrapped cell is already active here, so it is not filled twice.
            if (!cell.m_Object->ActiveSelf()) {
                cell.m_Object->SetActive(true);
                if (!full) {
                    Fill(cell, o);
                }
            }
            // The cell's own z is carried over, unlike in the single-column layout, which sets it
            // to zero.
            const float z = transform.LocalPosition().z;
            transform.SetLocalPosition(
                glm::vec3(static_cast<float>(i) * static_cast<float>(m_cellWidth), rowY(j), z));
        }
    }
}
