/*
 * Tests what the calculator derives from the screen: how far the play area is raised, which space
 * cells are visible and therefore stay open, and how local points map to the world. The calculator
 * gets the tile parent's transform and the bottom bar's widget, and both objects are destroyed in
 * mid-test to show that it carries on as if they were not there. World, screen size and banner
 * offset are global, so the fixture sets them before a test and resets them after it.
 */
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "toolkit/core/Widget.h"
#include "ui/screen/QXSafeRect.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// A 720 x 1280 screen, a 100-unit bottom bar and the tile plane placed by a
// parent object, as the in-game view sets them up.
class QXCellPosScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Get().Reset();
        eng::Screen::SetSize(720, 1280);
        QXSafeRect::BannerOffset = 0;
        m_Parent = eng::Object::Create("BlockNormalDepthParent");
        m_Bottom = eng::Object::Create("BottomCollider");
        m_BottomWidget = m_Bottom->AddComponent<tk::Widget>();
        m_BottomWidget->SetDimensions(720, 100);

        m_Board.Initialize();
        m_Board.SetupBoard(5, 5, 7, 9);
        m_Board.SetupSpace(49, 85, 15);
        for (int i = 0; i < m_Board.BoardCellCount(); ++i) {
            m_Board.GetBoardCellByIndex(i)->m_UsableType = QXCellUsableType::Usable;
        }
        // The calculator is bound once the parent and the bar exist, and refreshed after the board
        // has its sizes.
        m_Calculator.Initialize(&m_Parent->GetTransform(), &m_Board, m_BottomWidget);
        m_Calculator.Refresh();
    }
    void TearDown() override {
        QXSafeRect::BannerOffset = 0;
        eng::World::Get().Reset();
        eng::Screen::Reset();
    }

    // Collects the closed space cells as a set, so one comparison finds cells closed by mistake as
    // well as cells left open.
    std::set<std::pair<int, int>> Unusable() const {
        std::set<std::pair<int, int>> cells;
        for (int i = 0; i < m_Board.SpaceCellCount(); ++i) {
            const QX3MCell* cell = m_Board.GetSpaceCellByIndex(i);
            if (cell->m_UsableType == QXCellUsableType::Unusable) {
                cells.insert({cell->m_Coord.x, cell->m_Coord.y});
            }
        }
        return cells;
    }

    eng::Object* m_Parent = nullptr;
    eng::Object* m_Bottom = nullptr;
    tk::Widget* m_BottomWidget = nullptr;
    QX3MBoard m_Board;
    QXCellPosCalculator m_Calculator;
};

TEST_F(QXCellPosScreenTest, PlayAreaSitsAboveTheBottomBarAndTheBanner) {
    // The area moves up by half of what is taken at the bottom: 100 / 2 = 50 for the bar, (100 +
    // 40) / 2 = 70 with the banner, and 40 / 2 = 20 with the banner alone.
    EXPECT_EQ(m_Calculator.GetHalfScreenHeight(), 50.0f);
    QXSafeRect::BannerOffset = 40;
    EXPECT_EQ(m_Calculator.GetHalfScreenHeight(), 70.0f);
    eng::DestroyNow(m_Bottom);
    EXPECT_EQ(m_Calculator.GetHalfScreenHeight(), 20.0f) << "a destroyed bar counts as none";
}

TEST_F(QXCellPosScreenTest, OnScreenTestKeepsTheSnapSquareInsideTheSafeContent) {
    // Raised by 50: the top edge is 640, the bottom edge -640 + 100.
    const struct {
        float px, py;
        bool on;
    } cases[] = {
        {0, 0, true},      {-352.5f, 0, true}, {-353, 0, false},   {352.5f, 0, true}, {353, 0, false},
        {0, 582.5f, true}, {0, 583, false},    {0, -582.5f, true}, {0, -583, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(m_Calculator.IsSpaceCellOnScreen(c.px, c.py), c.on) << c.px << "," << c.py;
    }
    // The content height stays 1280, so the width becomes 1600 * 1280 / 2560 = 800, and 392.5 +
    // 7.5 reaches the edge at 400.
    eng::Screen::SetSize(1600, 2560);
    EXPECT_TRUE(m_Calculator.IsSpaceCellOnScreen(392.5f, 0)) << "a wider screen has 800 content units";
}

TEST_F(QXCellPosScreenTest, SpaceUnderTheBoardAndOffTheScreenCloses) {
    m_Board.UpdateSpaceUsable(m_Calculator, 2);
    std::set<std::pair<int, int>> expected;
    // Board cell (x, y) lies over space cells from (2 + 9x, 20 + 9y); with a
    // margin of 2 the board closes columns 0 ... 48 and rows 18 ... 66.
    for (int x = 0; x < 49; ++x) {
        for (int y = 18; y < 67; ++y) {
            expected.insert({x, y});
        }
    }
    // Columns 0 and 48 stick out of the 720 units; rows 0 ... 3 reach under the
    // top edge once raised by 50 and rows 81 ... 84 into the bottom bar.
    for (int y = 0; y < 85; ++y) {
        expected.insert({0, y});
        expected.insert({48, y});
    }
    for (int x = 0; x < 49; ++x) {
        for (int y : {0, 1, 2, 3, 81, 82, 83, 84}) {
            expected.insert({x, y});
        }
    }
    EXPECT_EQ(Unusable(), expected);
}

TEST_F(QXCellPosScreenTest, LocalPointsFollowTheTileParent) {
    m_Parent->GetTransform().SetLocalPosition({10.0f, 20.0f, 0.0f});
    m_Parent->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    // The parent scales before it shifts: 5 * 2 + 10 = 20 and -5 * 2 + 20 = 10. Once the parent is
    // destroyed, points pass through unchanged.
    EXPECT_EQ(m_Calculator.LocalToWorld(5.0f, -5.0f), glm::vec2(20.0f, 10.0f));
    EXPECT_EQ(m_Calculator.WorldToLocal(20.0f, 10.0f), glm::vec2(5.0f, -5.0f));
    eng::DestroyNow(m_Parent);
    EXPECT_EQ(m_Calculator.LocalToWorld(5.0f, -5.0f), glm::vec2(5.0f, -5.0f));
}

} // namespace
