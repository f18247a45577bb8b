/*
 * Drives a real board view, cloned from its template, with boards drawn as text and checks the
 * corner pieces round the usable cells, the cell views, colours, coordinate frames, tutorial focus
 * and hints. The order is fixed: the model is filled, the view is initialised with calculator and
 * model, then SetBoardInfo hands it the stage. Show does all of this; tests that must edit the
 * model in between make the calls themselves. A second Show in one test works on the same view, so
 * pooling and leftover state are covered too. Expected places come from the calculator, which
 * keeps view and calculator in step.
 */
#include "BoardViewFixture.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "ingame_view/board/QXUICellDecorateObject.h"
#include "ingame_view/board/QXUICellObject_Board.h"
#include "toolkit/core/Widget.h"
#include "toolkit/render/Atlas.h"
#include "toolkit/render/AtlasLibrary.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/helpers/QXUIUtils.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

// Absolute tolerance, used alike for positions, matrix entries and alpha values.
constexpr float kNear = 0.01f;

// One drawn board with the mask expected at each grid corner. Corner (x, y) touches the cells
// (x-1, y-1), (x, y-1), (x-1, y) and (x, y); when unusable or off the board they add 1, 2, 4 and
// 8. The masks table therefore has one row and one column more than the drawing. The top left
// corner of a full board has only its fourth cell, which gives 1 + 2 + 4 = 7.
struct CornerCase {
    const char* name;
    std::vector<std::string> rows;
    // Per grid corner, rows from the top.
    std::vector<std::vector<int>> masks;
};

class BoardViewTest : public BoardViewFixture {
protected:
    // Looks an object up by its path below the view's root, so the paths in these tests must
    // change together with the template's hierarchy.
    eng::Transform* Part(const char* path) const { return m_View->GetTransform().Find(path); }
    // Compares entry by entry, glm matrices being indexed by column and then row, because two
    // transform chains that describe one frame can still differ by rounding.
    static bool SameMatrix(const glm::mat4& a, const glm::mat4& b) {
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 4; ++r) {
                if (std::abs(a[c][r] - b[c][r]) > kNear) {
                    return false;
                }
            }
        }
        return true;
    }
};

// All cases go through the same view, with boards growing from 3x2 to 4x4 and shrinking again, so
// a corner that kept its picture or active state from the case before would be noticed.
TEST_F(BoardViewTest, CornerPiecesStandOnTheOutlineOfTheUsableCellsOnly) {
    // In "a hole" the cell (1, 1) is out: corner (1, 1) has it below right and gets 8, corner (2,
    // 2) has it above left and gets 1. Where two holes meet at a point their bits add up: 1 + 8 =
    // 9 on the falling diagonal, 2 + 4 = 6 on the rising one.
    const CornerCase cases[] = {
        {"full rectangle", {"###", "###"}, {{7, 3, 3, 11}, {5, 0, 0, 10}, {13, 12, 12, 14}}},
        {"a hole", {"###", "#.#", "###"}, {{7, 3, 3, 11}, {5, 8, 4, 10}, {5, 2, 1, 10}, {13, 12, 12, 14}}},
        {"holes meeting at a falling diagonal",
         {"####", "#.##", "##.#", "####"},
         {{7, 3, 3, 3, 11}, {5, 8, 4, 0, 10}, {5, 2, 9, 4, 10}, {5, 0, 2, 1, 10}, {13, 12, 12, 12, 14}}},
        {"holes meeting at a rising diagonal",
         {"####", "##.#", "#.##", "####"},
         {{7, 3, 3, 3, 11}, {5, 0, 8, 4, 10}, {5, 8, 6, 1, 10}, {5, 2, 1, 0, 10}, {13, 12, 12, 12, 14}}},
        {"a cell outside every other", {"#..", "..."}, {{7, 11, 15, 15}, {13, 14, 15, 15}, {15, 15, 15, 15}}},
    };
    for (const CornerCase& c : cases) {
        Show(c.rows);
        // The loops follow the expected table, not the model, so a case checks exactly the corners
        // its table lists.
        for (std::size_t y = 0; y < c.masks.size(); ++y) {
            for (std::size_t x = 0; x < c.masks[y].size(); ++x) {
                const int mask = c.masks[y][x];
                const int gx = static_cast<int>(x);
                const int gy = static_cast<int>(y);
                SCOPED_TRACE(testing::Message() << c.name << " corner " << gx << "," << gy);
                EXPECT_EQ(static_cast<int>(m_View->GetCellBlockNotExistType(gx, gy)), mask);
                QXUICellDecorateObject* corner = m_View->GetCellDecoObject(gx, gy);
                ASSERT_NE(corner, nullptr);
                // With 0 all four cells round the corner are usable, with 15 none is. Neither has
                // an edge to draw, so the piece is switched off and its sprite is not looked at.
                const bool onOutline = mask != 0 && mask != 15;
                EXPECT_EQ(corner->GetObject().ActiveSelf(), onOutline);
                if (onOutline) {
                    EXPECT_TRUE(corner->GetSprite()->Enabled());
                    EXPECT_EQ(corner->GetSprite()->SpriteName(),
                              QXUIUtils::GetCellDecoSpriteName(static_cast<QXUIObjectNotExistType>(mask)));
                }
                // A corner stands on the top left point of the cell with the same coordinates. The
                // last column and row have no such cell, so the calculator must answer one step
                // beyond the board: x = 3 on a board 3 wide.
                const glm::vec2 place = m_Calculator.BoardCellToLocalTopLeft(gx, gy);
                EXPECT_NEAR(corner->GetTransform().LocalPosition().x, place.x, kNear);
                EXPECT_NEAR(corner->GetTransform().LocalPosition().y, place.y, kNear);
            }
        }
    }
}

// Masks 1 to 14 are the ones that show a piece. The names are looked up in the atlas itself,
// because comparing sprite names, as the test above does, would not reveal a missing picture.
TEST_F(BoardViewTest, EveryCornerPieceHasItsPictureAtTheCellSize) {
    const tk::Atlas* atlas = tk::AtlasLibrary::Get().Load(QXUIBoard::CellAtlasPath);
    ASSERT_NE(atlas, nullptr);
    EXPECT_NE(atlas->Find(QXUIBoard::DefaultCellSpriteName), nullptr);
    for (int mask = 1; mask < 15; ++mask) {
        const std::string_view name =
            QXUIUtils::GetCellDecoSpriteName(static_cast<QXUIObjectNotExistType>(mask));
        EXPECT_NE(atlas->Find(name), nullptr) << name;
    }
    // The cell size is kBoardSnapCount times the snap size, here 9 * 10 = 90; the default snap
    // size of 8 would give 72.
    Show({"##", "##"}, 10);
    const QXUICellDecorateObject* corner = m_View->GetCellDecoObject(0, 0);
    EXPECT_EQ(corner->GetSprite()->Width(), 90);
    EXPECT_EQ(corner->GetDecoCellSprite()->Height(), 90);
    // The underlay has its size already although it is switched off.
    EXPECT_FALSE(corner->GetDecoCellSprite()->GetObject().ActiveSelf());
}

// Show cannot be used here, as it fills the model and builds the view in one go, and the height
// has to change between the two steps.
TEST_F(BoardViewTest, ACellTheModelLacksIsDrawnAsAnUnusableCell) {
    SetModel({"###"}, 8);
    // A second row the model holds no cells for.
    m_Model.m_BoardHeight = 2;
    m_View->Initialize(&m_Calculator, &m_Model, nullptr);
    m_View->SetBoardInfo(nullptr, &m_Model);

    QXUICellObject_Board* missing = m_View->GetBoardCellObject(1, 1);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->CellUsableType(), QXCellUsableType::Unusable);
    EXPECT_EQ(missing->CellRegionType(), QXCellRegionType::Board);
    EXPECT_FALSE(missing->IsShow());
    // Cells (0, 0) and (1, 0) above the corner are usable, (0, 1) and (1, 1) below it are missing,
    // so the mask is 4 + 8 = 12. A missing cell counts just like an unusable one.
    EXPECT_EQ(static_cast<int>(m_View->GetCellBlockNotExistType(1, 1)), 12)
        << "the bottom edge of the row above";
    // All four cells round this corner are missing or off the board, mask 15, so no piece shows.
    EXPECT_FALSE(m_View->GetCellDecoObject(1, 2)->GetObject().ActiveSelf());
}

// The expected tile and the static flag are put into the model before the view is set up, since
// the check is that Initialize and SetBoardInfo carry them over.
TEST_F(BoardViewTest, EachCellViewTakesItsModelCellAndPlace) {
    SetModel({"#.#", "###"}, 8);
    m_Model.GetBoardCell(2, 0)->SetExpected(QXBlockKindType::T_005, QXBlockRotateType::CW_180);
    m_Model.GetBoardCell(2, 0)->m_IsStatic = true;
    m_View->Initialize(&m_Calculator, &m_Model, nullptr);
    m_View->SetBoardInfo(nullptr, &m_Model);

    const QXUICellObject_Board* cell = m_View->GetBoardCellObject(2, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_ExpectedKind, QXBlockKindType::T_005) << "the hint shows the solved tile";
    EXPECT_EQ(cell->InitBlockRotateType(), QXBlockRotateType::CW_180);
    EXPECT_TRUE(cell->IsStatic());
    EXPECT_EQ(cell->GetCoord().x, 2);
    const glm::vec2 place = m_Calculator.BoardCellToLocal(2, 0);
    EXPECT_NEAR(cell->GetTransform().LocalPosition().x, place.x, kNear);
    EXPECT_NEAR(cell->GetTransform().LocalPosition().y, place.y, kNear);

    // One unusable and one usable cell. The unusable one still has a view of full size, 9 * 8 =
    // 72, but its background and collider are off. The match markers are off for both.
    for (const auto& [x, y, usable] : {std::tuple{1, 0, false}, std::tuple{0, 1, true}}) {
        const QXUICellObject_Board* view = m_View->GetBoardCellObject(x, y);
        ASSERT_NE(view, nullptr);
        const eng::Transform* background = view->GetTransform().Find("Sprite");
        EXPECT_EQ(background->GetObject().ActiveSelf(), usable) << x << "," << y;
        EXPECT_EQ(
            view->GetTransform().Find("Collider")->GetObject().GetComponent<eng::BoxCollider>()->Enabled(),
            usable);
        EXPECT_EQ(background->GetObject().GetComponent<tk::Sprite>()->Width(), 72);
        EXPECT_FALSE(view->GetTransform().Find("FindMatchSprite")->GetObject().ActiveSelf());
        EXPECT_FALSE(view->GetTransform().Find("FindMatchLabel")->GetObject().ActiveSelf());
    }
    // On a 3x2 board the cells end at (2, 1), while the corners, one more each way, end at (3, 2).
    // Coordinates outside give null.
    EXPECT_EQ(m_View->GetBoardCellObject(-1, 0), nullptr);
    EXPECT_EQ(m_View->GetBoardCellObject(3, 0), nullptr);
    EXPECT_EQ(m_View->GetBoardCellObject(0, 2), nullptr);
    EXPECT_EQ(m_View->GetCellDecoObject(4, 0), nullptr);
    EXPECT_NE(m_View->GetCellDecoObject(3, 2), nullptr);
}

// Views are pooled under their grids, so the child count tells how many were made. A board of w by
// h needs w * h cells and (w + 1) * (h + 1) corners: 9 and 16 for 3x3, then 12 and 20 for 4x3,
// which adds just 3 cells and 4 corners.
TEST_F(BoardViewTest, AnotherStageReusesTheViewsAndMakesOnlyTheMissingOnes) {
    const eng::Transform* cells = Part("Offset/Anim/CellPanel/BoardCellGrid");
    const eng::Transform* corners = Part("Offset/Anim/CellPanel/CellDecorateGrid");
    Show({"###", "###", "###"});
    EXPECT_EQ(ChildCount(cells), 9);
    EXPECT_EQ(ChildCount(corners), 16);

    Show({"##", "##"});
    EXPECT_EQ(ChildCount(cells), 9) << "the smaller board keeps the surplus for later";
    EXPECT_EQ(ChildCount(corners), 16);
    // The ninth view still hangs under the grid, but its coordinate lies outside the 2x2 board and
    // must not be reachable.
    EXPECT_FALSE(m_View->GetBoardCellObject(2, 2));

    Show({"####", "####", "####"});
    EXPECT_EQ(ChildCount(cells), 12);
    EXPECT_EQ(ChildCount(corners), 20);
    // Views the 2x2 board had no use for must be active again, not merely present.
    int active = 0;
    for (const eng::Transform* child : cells->Children()) {
        active += child->GetObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 12);
}

TEST_F(BoardViewTest, ColouringTouchesOneCellAndTheDefaultResetsEveryCellAndUnderlay) {
    Show({"###", "###"});
    const glm::vec4 drag = m_Properties->m_IngameCellDragColor;
    const glm::vec4 normal = m_Properties->m_CellBGColor;
    // With equal colours the checks below would pass whatever the view did.
    ASSERT_NE(drag, normal);
    // Colours one underlay up front so that the reset at the end has something to undo.
    m_View->GetCellDecoObject(1, 1)->SetDecoCellSpriteColor(drag);

    m_View->SetCellColor(1, 0, drag);
    // These two lie just outside the 3x2 board and must be ignored; the loop below would show a
    // colour that spilled onto another cell.
    m_View->SetCellColor(-1, 0, drag);
    m_View->SetCellColor(3, 1, drag);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(m_View->GetBoardCellObject(x, y)->GetSpriteColor(), x == 1 && y == 0 ? drag : normal)
                << x << "," << y;
        }
    }
    m_View->SetDefaultCellColorAll();
    EXPECT_EQ(m_View->GetBoardCellObject(1, 0)->GetSpriteColor(), normal);
    EXPECT_EQ(m_View->GetCellDecoObject(1, 1)->GetDecoCellSprite()->Color(), normal);
}

TEST_F(BoardViewTest, TilesCellsCornersWalkersAndFocusShareTheCalculatorsFrame) {
    tk::Widget* bottomBar = eng::Object::Create("BottomBar")->AddComponent<tk::Widget>();
    bottomBar->SetHeight(180);
    // Sets the calculator up again, this time with a bottom bar. It has to precede Show, which
    // refreshes the calculator and passes it to the view.
    m_Calculator.Initialize(m_View->BlockParent(), &m_Model, bottomBar);
    // A place other than zero makes the reset checked below visible.
    m_View->GetTransform().SetLocalPosition({40.0f, -25.0f, 0.0f});
    Show({"###", "#.#"});

    EXPECT_NEAR(m_View->GetTransform().LocalPosition().x, 0.0f, kNear) << "the view's own place is reset";
    // The area left above a 180 high bar has its centre 180 / 2 = 90 higher than the whole screen.
    EXPECT_NEAR(Part("Offset")->LocalPosition().y, 90.0f, kNear) << "half the bottom bar";
    // Calculator coordinates are used under several parents, so each needs the same world matrix
    // as BlockParent; an extra offset on one would shift its content against the rest.
    const glm::mat4 frame = m_View->BlockParent()->LocalToWorld();
    for (const char* part : {"Offset/Anim/CellPanel/BoardCellGrid", "Offset/Anim/CellPanel/CellDecorateGrid",
                             "Offset/Anim/MoveTileParent", "Offset/Anim/FocusBlockParent"}) {
        EXPECT_TRUE(SameMatrix(Part(part)->LocalToWorld(), frame)) << part;
    }
    const glm::vec2 local = m_Calculator.BoardCellToLocal(2, 1);
    const glm::vec2 world = m_Calculator.LocalToWorld(local.x, local.y);
    const glm::vec3 cell = m_View->GetBoardCellObject(2, 1)->GetWorldPosition();
    EXPECT_NEAR(cell.x, world.x, kNear);
    EXPECT_NEAR(cell.y, world.y, kNear);
}

// Lifting takes only the sprite of a corner piece to the focus parent while the corner object
// stays behind, so the sprite's parent is what gets checked. A cell moves as a whole and returns
// to its grid.
TEST_F(BoardViewTest, TheTutorialFocusLiftsTheCornerPiecesInPlaceAndPutsEverythingBack) {
    Show({"##", "##"});
    EXPECT_FALSE(m_View->GetActiveTutorialFocusBlock());
    EXPECT_FALSE(Part("Offset/Anim/TutorialFocusLocker")->GetObject().ActiveSelf());
    QXUICellDecorateObject* corner = m_View->GetCellDecoObject(2, 0);
    // Taken in world space, because the local position depends on the parent that is about to
    // change.
    const glm::vec3 before = corner->GetSprite()->GetTransform().Position();

    m_View->SetActiveTutorialFocusBlock(true);
    m_View->SetDecoParentAll(m_View->FocusBlockParent());
    m_View->GetBoardCellObject(1, 1)->SetParent(m_View->FocusBlockParent());
    EXPECT_TRUE(m_View->GetActiveTutorialFocusBlock());
    EXPECT_TRUE(Part("Offset/Anim/TutorialFocusLocker")->GetObject().ActiveSelf());
    EXPECT_EQ(corner->GetSprite()->GetTransform().Parent(), m_View->FocusBlockParent());
    const glm::vec3 lifted = corner->GetSprite()->GetTransform().Position();
    EXPECT_NEAR(lifted.x, before.x, kNear);
    EXPECT_NEAR(lifted.y, before.y, kNear);

    m_View->ReturnCellAndDecoParentAll();
    EXPECT_EQ(corner->GetSprite()->GetTransform().Parent(), &corner->GetTransform());
    EXPECT_EQ(m_View->GetBoardCellObject(1, 1)->GetTransform().Parent(),
              Part("Offset/Anim/CellPanel/BoardCellGrid"));

    // The test makes no call that turns the focus off by name; it must be off once a stage is set.
    m_View->SetBoardInfo(nullptr, &m_Model);
    EXPECT_FALSE(m_View->GetActiveTutorialFocusBlock()) << "a new stage starts without focus";
}

TEST_F(BoardViewTest, TheTutorialPanelFadesInAndOutOverTheDuration) {
    Show({"#"});
    auto* panel = Part("Offset/Anim/TutorialFocusLocker")->GetObject().GetComponent<tk::TweenAlpha>();
    m_View->SetActiveTutorialFocusBlock(true);
    // Showing comes first, so hiding starts from the full alpha it left. The start value is read
    // before a frame runs: 0 for showing, 1 for hiding.
    for (const bool show : {true, false}) {
        m_View->PlayTutorialPanelAlpha(show, 0.25f);
        EXPECT_NEAR(panel->Value(), show ? 0.0f : 1.0f, kNear);
        // The frames must outlast the 0.25 second duration; a longer fade needs more of them.
        Frames(20);
        EXPECT_NEAR(panel->Value(), show ? 1.0f : 0.0f, kNear);
        EXPECT_FALSE(panel->Enabled());
    }
}

// Follows one hint from its absence through a repeated show and a hide to its removal by the next
// stage.
TEST_F(BoardViewTest, AHintShowsTheSolvedTileBelowEveryTileDepthAndGoesWithTheStage) {
    SetModel({"###", "###"}, 10);
    m_Model.GetBoardCell(1, 0)->SetExpected(QXBlockKindType::T_007, QXBlockRotateType::CW_90);
    m_View->Initialize(&m_Calculator, &m_Model, nullptr);
    m_View->SetBoardInfo(nullptr, &m_Model);
    QXUICellObject_Board* cell = m_View->GetBoardCellObject(1, 0);
    eng::Transform* hints = cell->GetTransform().Find("HintParent");
    ASSERT_NE(hints, nullptr);
    EXPECT_EQ(hints->ChildCount(), 0u);

    // Twice, as every refresh of the render process shows it again.
    for (int refresh = 0; refresh < 2; ++refresh) {
        cell->ShowHintObject(QXBlockKindType::T_007, QXUIBlockObjectType::T_007, 90);
    }
    ASSERT_EQ(hints->ChildCount(), 1u) << "one look per kind";
    eng::Object& look = hints->Child(0)->GetObject();
    EXPECT_TRUE(look.ActiveSelf());
    auto* kind = look.GetComponent<QXUIBlockObject_T_Base>();
    ASSERT_NE(kind, nullptr);
    EXPECT_TRUE(kind->IsHintObject());
    std::vector<tk::Widget*> widgets;
    look.GetComponentsInChildren(widgets, true);
    ASSERT_FALSE(widgets.empty());
    // The bounds fit a drop of 100 applied once: depths 0 to 99 land in -100 to -1. If the second
    // ShowHintObject dropped them again they would reach -200 to -101 and fail the lower bound.
    for (const tk::Widget* widget : widgets) {
        EXPECT_LT(widget->Depth(), 0) << widget->GetObject().Name() << ": under the cell's own parts, once";
        EXPECT_GE(widget->Depth(), -100) << widget->GetObject().Name();
    }
    // A look is made of several widgets, so the one carrying the tile's picture is found by its
    // sprite name.
    const tk::Sprite* picture = nullptr;
    for (const tk::Widget* widget : widgets) {
        if (const auto* sprite = dynamic_cast<const tk::Sprite*>(widget);
            sprite && sprite->SpriteName() == "Block_007") {
            picture = sprite;
        }
    }
    ASSERT_NE(picture, nullptr) << "the solved kind's picture";
    // A clockwise turn is negative about z, so the 90 passed in appears as -90. glm returns
    // radians, hence the conversion.
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(picture->GetTransform().Rotation()).z), -90.0f, 0.5f)
        << "turned as the solved board has it";

    cell->HideHintObject();
    EXPECT_FALSE(look.ActiveSelf());
    // The Ref turns false once the object is destroyed, so it can be tested where the plain
    // reference may no longer be used. Hiding alone must not destroy the look; the new stage does,
    // and the frames give the removal time to happen.
    const eng::Ref<eng::Object> kept(&look);
    m_View->SetBoardInfo(nullptr, &m_Model);
    Frames();
    EXPECT_FALSE(kept) << "a new stage starts its cells without looks";
}

} // namespace
