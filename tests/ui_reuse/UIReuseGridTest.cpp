/*
 * Checks how a small ring of cells shows a long list, from slot mapping and refills to columns,
 * direction and missing templates. The ring holds the lines that fit the window plus one, and a
 * line lands in the slot given by its number modulo the ring's line count. Cells move to their
 * line's true position as the window scrolls, so both position and shown item are compared.
 */
#include "tests/ui_reuse/ReuseGridFixture.h"

#include "app/resources/QXResourceCache.h"

#include <cmath>

namespace {

using UIReuseGridTest = ReuseGridFixture;

TEST_F(UIReuseGridTest, ARingOfVisibleLinesPlusOneNamedBySlot) {
    Make(1, 1);
    Fill(100);
    ASSERT_EQ(m_Grid->GetCellCount(), 5) << "ceil(600 / 150) + 1";
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(m_Grid->GetCell(s)->Name(), "CellObject: " + std::to_string(s));
    }
    EXPECT_EQ(m_Grid->GetCell(5), nullptr);
    EXPECT_EQ(m_Grid->MaxCellData(), 100);
    EXPECT_EQ(m_Grid->GetCellData(99), m_Items[99].get());
    EXPECT_EQ(m_Grid->GetCellData(100), nullptr);
}

TEST_F(UIReuseGridTest, LinesMapOntoRingSlotsAtAnOffset) {
    Make(1, 1);
    Fill(100);
    ScrollTo(1000.0f);
    // First line 6: lines 6 to 10 sit in slots 1, 2, 3, 4, 0.
    const int slots[] = {1, 2, 3, 4, 0};
    for (int i = 0; i < 5; ++i) {
        TestCell* cell = CellAt(slots[i]);
        EXPECT_EQ(cell->m_Shown, 6 + i);
        EXPECT_EQ(cell->GetTransform().LocalPosition().y, -150.0f * static_cast<float>(6 + i));
        EXPECT_EQ(m_Items[static_cast<std::size_t>(6 + i)]->Index(), 6 + i);
    }
}

TEST_F(UIReuseGridTest, AThousandItemsScrollThroughTheSameFiveCells) {
    Make(1, 1);
    Fill(1000);
    std::vector<eng::Object*> ring;
    for (int s = 0; s < m_Grid->GetCellCount(); ++s) {
        ring.push_back(m_Grid->GetCell(s));
    }
    int fillsBefore = 0;
    for (float offset = 0.0f; offset <= 1000.0f * 150.0f - 600.0f; offset += 37.0f) {
        for (int s = 0; s < 5; ++s) {
            fillsBefore += CellAt(s)->m_Fills;
        }
        ScrollTo(offset);
        int fills = 0;
        for (int s = 0; s < 5; ++s) {
            fills += CellAt(s)->m_Fills;
        }
        ASSERT_LE(fills - fillsBefore, 1)
            << "a small step refills at most the line that wrapped, at " << offset;
        // The sum is rebuilt from zero before each scroll, so only refills caused by that one step
        // are counted.
        fillsBefore = 0;
        const int first = static_cast<int>(offset / 150.0f);
        const std::vector<int> shown = ShownByLine(1000);
        for (int line = first; line < std::min(1000, first + 5); ++line) {
            ASSERT_EQ(shown[static_cast<std::size_t>(line)], line) << "offset " << offset;
        }
    }
    ASSERT_EQ(m_Grid->GetCellCount(), 5);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(m_Grid->GetCell(s), ring[static_cast<std::size_t>(s)])
            << "cells are reused, never replaced";
    }
}

TEST_F(UIReuseGridTest, AJumpOfMoreThanOneLineRefillsEveryVisibleLine) {
    Make(1, 1);
    Fill(100);
    ScrollTo(100.0f);
    int before[5];
    for (int s = 0; s < 5; ++s) {
        before[s] = CellAt(s)->m_Fills;
    }
    ScrollTo(400.0f);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(CellAt(s)->m_Fills, before[s] + 1) << "slot " << s;
    }
    const std::vector<int> shown = ShownByLine(10);
    EXPECT_EQ(std::vector<int>(shown.begin() + 2, shown.begin() + 7), (std::vector<int>{2, 3, 4, 5, 6}));
}

TEST_F(UIReuseGridTest, FewItemsShowOnlyTheirCellsAndClearingHidesThemAll) {
    Make(1, 1);
    Fill(2);
    int active = 0;
    for (int s = 0; s < m_Grid->GetCellCount(); ++s) {
        active += m_Grid->GetCell(s)->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 2);

    m_Grid->ClearItem(false, false);
    for (int s = 0; s < m_Grid->GetCellCount(); ++s) {
        EXPECT_FALSE(m_Grid->GetCell(s)->ActiveSelf());
    }
    // Id 7 differs from its list position 0, so the check below proves that the cell shows the
    // item and not its slot number.
    TestItem late(7);
    m_Grid->AddItem(&late, false);
    EXPECT_FALSE(m_Grid->GetCell(0)->ActiveSelf()) << "added items wait for the refresh";
    m_Grid->UpdateAllCellData();
    EXPECT_TRUE(m_Grid->GetCell(0)->ActiveSelf());
    EXPECT_EQ(CellAt(0)->m_Shown, 7);
}

TEST_F(UIReuseGridTest, ColumnsFillRowsAndLeaveTheLastRowsSpareSlotsHidden) {
    Make(1, 3);
    Fill(10);
    ASSERT_EQ(m_Grid->GetCellCount(), 15);
    EXPECT_EQ(m_Grid->GetCell(0)->Name(), "CellObject: 0x0");
    EXPECT_EQ(m_Grid->GetCell(5)->Name(), "CellObject: 2x1");
    for (int s = 0; s < 15; ++s) {
        eng::Object* cell = m_Grid->GetCell(s);
        EXPECT_EQ(cell->ActiveSelf(), s < 10) << "slot " << s;
        if (s < 10) {
            EXPECT_EQ(cell->GetComponent<TestCell>()->m_Shown, s);
            EXPECT_EQ(
                cell->GetTransform().LocalPosition(),
                glm::vec3(150.0f * static_cast<float>(s % 3), -150.0f * static_cast<float>(s / 3), 0.0f));
        }
    }
}

TEST_F(UIReuseGridTest, AHorizontalListRunsAlongX) {
    // Make leaves this field alone, and ScrollTo and ShownByLine need it to work along x.
    m_Movement = 0;
    Make(0, 1);
    Fill(50);
    EXPECT_EQ(m_Grid->GetCellCount(), 4) << "ceil(400 / 150) + 1";
    ScrollTo(460.0f);
    const std::vector<int> shown = ShownByLine(10);
    EXPECT_EQ(std::vector<int>(shown.begin() + 3, shown.begin() + 7), (std::vector<int>{3, 4, 5, 6}));
}

TEST_F(UIReuseGridTest, AMissingCellTemplateBuildsNoCells) {
    Make(1, 1, R"(, "m_ScrollViewPrefabPath": "Prefab/UI/Missing/Cell")");
    QXResourceCache::Clear();
    TestItem item(0);
    // No cell factory was given, so the grid depends on the template path. The immediate refresh
    // has to end with an empty ring.
    m_Grid->AddItem(&item, true);
    EXPECT_EQ(m_Grid->GetCellCount(), 0);
}

} // namespace
