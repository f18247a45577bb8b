/*
 * Builds a scroll window with a reuse grid from JSON, fills it with numbered items and reads back
 * what its cells show. A test calls Make, then Fill, then ScrollTo as needed, and inspects the
 * ring through CellAt or ShownByLine. The fixture owns the items and the grid holds plain pointers
 * to them, so items have to outlive their use by the grid.
 */
#pragma once

#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ui/reuse/IReuseCellData.h"
#include "ui/reuse/UIReuseGrid.h"
#include "ui/reuse/UIReuseScrollViewCell.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The id is fixed by the test, while the index is written by the grid; -1 means that none was
// assigned yet.
struct TestItem : IReuseCellData {
    explicit TestItem(int id) : m_Id(id) {}
    int Index() const override { return m_Index; }
    void SetIndex(int index) override { m_Index = index; }
    int m_Id;
    int m_Index = -1;
};

// Remembers the item it shows and counts its refills.
class TestCell : public UIReuseScrollViewCell {
public:
    void UpdateData(IReuseCellData& data) override {
        // The cast is unchecked, so a grid with these cells may hold only TestItem objects.
        m_Shown = static_cast<TestItem&>(data).m_Id;
        ++m_Fills;
    }
    int m_Shown = -1;
    int m_Fills = 0;
};

// A scroll window of 400 x 600 units with a grid of 150-unit lines under it.
class ReuseGridFixture : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Get().Reset();
        eng::ComponentRegistry::Register<TestCell>("TestCell");
    }
    // Runs before the fixture's members are destroyed, so the grid goes before the items it points
    // to.
    void TearDown() override { eng::World::Get().Reset(); }

    // Movement 1 scrolls vertically and 0 horizontally. It is not copied to m_Movement, so a
    // horizontal test sets that field too. The extra text is pasted into the grid's JSON after the
    // column count and must begin with a comma.
    void Make(int movement, int columns, const std::string& extra = "") {
        std::string json = R"({"name": "Scroll", "components": [
            {"type": "tk::Panel", "clipping": 1, "baseClipRegion": [0, 0, 400, 600]},
            {"type": "UIReuseScrollView", "movement": )";
        json += std::to_string(movement);
        json += R"(, "dragEffect": 0}],
          "children": [{"name": "Grid", "components": [{"type": "UIReuseGrid", "m_ReuseScrollView": {"ref": ".."},
            "m_cellWidth": 150, "m_cellHeight": 150, "m_Column": )";
        json += std::to_string(columns);
        json += extra;
        json += "}]}]}";
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "grid", error);
        ASSERT_TRUE(source) << error;
        m_Scroll = eng::Instantiate(*source, nullptr, &error);
        ASSERT_NE(m_Scroll, nullptr) << error;
        m_Grid = m_Scroll->GetTransform().Find("Grid")->GetObject().GetComponent<UIReuseGrid>();
    }
    void Fill(int count) {
        m_Grid->ClearInitData();
        m_Grid->InitData([] {
            eng::Object* cell = eng::Object::Create("Cell");
            cell->AddComponent<TestCell>();
            return cell;
        });
        // The grid lets go of its items before m_Items frees them; the other order would leave it
        // with dangling pointers. Adding with false puts off the refresh, so the cells are filled
        // once at the end.
        m_Grid->ClearItem(false, false);
        m_Items.clear();
        for (int i = 0; i < count; ++i) {
            m_Items.push_back(std::make_unique<TestItem>(i));
            m_Grid->AddItem(m_Items.back().get(), false);
        }
        m_Grid->UpdateAllCellData();
    }
    // The offset is absolute, not a step. Scrolling forward moves the window up along y or left
    // along x, and one frame then lets the grid react.
    void ScrollTo(float offset) {
        glm::vec3 p = m_Scroll->GetTransform().LocalPosition();
        (m_Movement == 1 ? p.y : p.x) = m_Movement == 1 ? offset : -offset;
        m_Scroll->GetTransform().SetLocalPosition(p);
        eng::Frame::Step(1.0 / 60.0);
    }
    TestCell* CellAt(int slot) const {
        eng::Object* o = m_Grid->GetCell(slot);
        return o != nullptr ? o->GetComponent<TestCell>() : nullptr;
    }
    // The item each active cell shows, by the line its position puts it on.
    std::vector<int> ShownByLine(int lines) const {
        std::vector<int> shown(static_cast<std::size_t>(lines), -1);
        for (int s = 0; s < m_Grid->GetCellCount(); ++s) {
            eng::Object* o = m_Grid->GetCell(s);
            // Hidden cells may still carry an old item and position, so they are skipped. Lines
            // without an active cell stay at -1.
            if (!o->ActiveSelf()) {
                continue;
            }
            const glm::vec3 p = o->GetTransform().LocalPosition();
            const int line = static_cast<int>(std::lround((m_Movement == 1 ? -p.y : p.x) / 150.0f));
            if (line >= 0 && line < lines) {
                shown[static_cast<std::size_t>(line)] = o->GetComponent<TestCell>()->m_Shown;
            }
        }
        return shown;
    }

    int m_Movement = 1;
    eng::Object* m_Scroll = nullptr;
    UIReuseGrid* m_Grid = nullptr;
    std::vector<std::unique_ptr<TestItem>> m_Items;
};
