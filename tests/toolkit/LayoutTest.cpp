/*
 * Checks where grids and tables put their children. Each test creates a parent with a layout
 * component, adds cells of known sizes, runs the layout and reads the children's local positions
 * back in child order. Most call Reposition, which works at once; one uses RequestReposition,
 * which needs a frame to pass. Positions are compared exactly, which works because the expected
 * values are whole numbers.
 */
#include "UITest.h"

#include "toolkit/layout/Grid.h"
#include "toolkit/layout/Table.h"

#include <vector>

namespace {

std::string Numbered(const char* prefix, int i) {
    std::string s = prefix;
    s += std::to_string(i);
    return s;
}

// Keeps x and y and drops z. The list includes inactive children, so an index matches the order of
// creation unless the layout reorders them.
std::vector<glm::vec2> Positions(eng::Object& parent) {
    std::vector<glm::vec2> out;
    for (eng::Transform* t : parent.GetTransform().Children()) {
        out.emplace_back(t->LocalPosition());
    }
    return out;
}

eng::Object* Cell(eng::Object* parent, const std::string& name, int w = 10, int h = 10) {
    eng::Object* o = eng::Object::Create(name, parent);
    o->AddComponent<tk::Widget>()->SetDimensions(w, h);
    return o;
}

struct GridCase {
    tk::GridArrangement m_Arrangement;
    int m_MaxPerLine;
    std::vector<glm::vec2> m_Expected;
};

class GridPositions : public UITest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridPositions, AfterReposition) {
    const GridCase& c = GetParam();
    eng::Object* o = eng::Object::Create("Grid", m_RootObject);
    tk::Grid* grid = o->AddComponent<tk::Grid>();
    grid->m_Arrangement = c.m_Arrangement;
    grid->m_MaxPerLine = c.m_MaxPerLine;
    grid->m_CellWidth = 100.0f;
    grid->m_CellHeight = 50.0f;
    for (int i = 0; i < 5; ++i) {
        // Scattered starting points matter for CellSnap, which rounds each to the nearest cell.
        // Child 2 starts at (66, -54), which is 0.66 and -1.08 cells, and lands on (100, -50). The
        // other arrangements go by child order alone.
        Cell(o, Numbered("C", i))->GetTransform().SetLocalPosition({float(33 * i), float(-27 * i), 0.0f});
    }
    grid->Reposition();
    EXPECT_EQ(Positions(*o), c.m_Expected);
}

using A = tk::GridArrangement;
// With two per line, child 3 goes to column 1, row 1, at (100, -50). A limit of 0 means one
// endless line. In the last case children 3 and 4 snap to the same cell, which is allowed.
INSTANTIATE_TEST_SUITE_P(
    Arrangements, GridPositions,
    ::testing::Values(GridCase{A::Horizontal, 2, {{0, 0}, {100, 0}, {0, -50}, {100, -50}, {0, -100}}},
                      GridCase{A::Horizontal, 0, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
                      GridCase{A::Vertical, 2, {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
                      GridCase{A::CellSnap, 0, {{0, 0}, {0, -50}, {100, -50}, {100, -100}, {100, -100}}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(UITest, GridSkipsInactiveChildrenAndSortsByName) {
    eng::Object* o = eng::Object::Create("Grid", m_RootObject);
    tk::Grid* grid = o->AddComponent<tk::Grid>();
    grid->m_CellWidth = 10.0f;
    grid->m_Sorting = tk::LayoutSorting::Alphabetic;
    eng::Object* c = Cell(o, "c");
    eng::Object* a = Cell(o, "a");
    eng::Object* hidden = Cell(o, "b");
    hidden->SetActive(false);
    int calls = 0;
    grid->m_OnReposition.Add([&] { ++calls; });
    grid->RequestReposition();
    Frames();
    EXPECT_FLOAT_EQ(a->GetTransform().LocalPosition().x, 0.0f);
    // The hidden "b" takes no cell, so "c" follows "a" directly at 10, not 20.
    EXPECT_FLOAT_EQ(c->GetTransform().LocalPosition().x, 10.0f);
    // The grid may also lay itself out without being asked, so the exact number of calls is left
    // open.
    EXPECT_GE(calls, 1);
}

TEST_F(UITest, TableSizesColumnsAndRowsByTheirLargestChild) {
    eng::Object* o = eng::Object::Create("Table", m_RootObject);
    tk::Table* table = o->AddComponent<tk::Table>();
    table->m_Columns = 2;
    table->m_Padding = {5.0f, 2.0f};
    Cell(o, "A", 40, 20);
    Cell(o, "B", 10, 30);
    Cell(o, "C", 20, 10);
    eng::Object* d = Cell(o, "D", 10, 10);
    d->GetComponent<tk::Widget>()->SetPivot({0.0f, 1.0f}); // top-left pivot
    table->Reposition();
    // Column widths 40 and 10, row heights 30 and 10; each child's top-left
    // corner sits on its cell's padded corner.
    const std::vector<glm::vec2> expected{{25, -12}, {60, -17}, {15, -41}, {55, -36}};
    EXPECT_EQ(Positions(*o), expected);

    table->m_Direction = tk::TableDirection::Up;
    table->Reposition();
    // Rows now stack upwards from the origin, which mirrors y and leaves x as it was.
    EXPECT_EQ(Positions(*o)[0], glm::vec2(25, 12));
    EXPECT_EQ(Positions(*o)[2], glm::vec2(15, 41));
}

} // namespace
