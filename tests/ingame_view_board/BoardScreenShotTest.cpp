/*
 * Renders the board and judges the picture by the colours found at chosen board points. A test
 * makes the renderer, boots the UI root with a plain background, shows a board, runs some frames,
 * shoots an image and then shuts the world down. Points pass from board-local to world to screen
 * to pixel, so the calculator must be set up for the board on show. The colour tests depend on the
 * artwork: new frame, sand or background colours need new thresholds. The stage tests load the
 * data set once for their suite and use its largest stage, solved.
 */
#include "BoardViewFixture.h"
#include "SolvedStage.h"

#include "tests/ui_screens/ScreenRender.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/util/Random.h"
#include "ingame_view/board/QXUICellObject_Board.h"
#include "ingame_view/board/walker/QXUITileMoveObject.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/tween/TweenAlpha.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/helpers/QXUIUtils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

// The frame is wood: red over green over blue, clearly darker than the cells.
bool IsFrame(const Rgb& c) {
    // A wood tone such as (180, 120, 70) passes: the channels fall in order, red leads blue by
    // 110, and red is under 215. Sand near (240, 231, 204) fails, as its red leads blue by just
    // 36.
    return c.r > c.g && c.g > c.b && c.r - c.b > 50 && c.r < 215;
}

// The cells are pale sand.
bool IsCell(const Rgb& c) {
    return c.r > 200 && c.g > 190 && c.b > 150;
}

// About (133, 189, 115) in bytes. Green above red fails IsFrame and red under 200 fails IsCell, so
// the background passes for neither.
constexpr glm::vec4 kMeadow{0.52f, 0.74f, 0.45f, 1.0f};

class BoardScreenShotTest : public BoardViewFixture {
protected:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    // The UI root of the game with a meadow behind the board, as the HUD would have it.
    void Boot() {
        m_Root = QXUIRoot::Create();
        ASSERT_NE(m_Root, nullptr);
        eng::Object* meadow = eng::Object::Create("Meadow");
        Module::Utils::QXTransform::AttachChildWithLayer(m_Root->IngameParent(), &meadow->GetTransform());
        tk::Sprite* grass = meadow->AddComponent<tk::Sprite>();
        grass->SetAtlas("Atlas/UICommon");
        grass->SetSpriteName("White");
        // Twice the screen each way, 1440 x 2560, so the background reaches past the edges of the
        // picture.
        grass->SetDimensions(kWidth * 2, kHeight * 2);
        grass->SetColor(kMeadow);
        meadow->AddComponent<tk::Panel>()->SetDepth(11);
        // The board hangs under the same parent as the meadow, within the root whose camera At
        // uses to find pixels.
        Module::Utils::QXTransform::AttachChildWithLayer(m_Root->IngameParent(), &m_View->GetTransform());
    }
    void Shutdown() {
        // The world is emptied before the root instance is freed, so the objects go first.
        eng::World::Get().Reset();
        QXUIRoot::FreeInstance();
    }

    // Needs Boot to have run, since it projects through the root's camera. The point must fall
    // inside the picture, because the pixel indices are not clamped here.
    Rgb At(const eng::Image& image, glm::vec2 boardLocal) const {
        const glm::vec2 world = m_Calculator.LocalToWorld(boardLocal.x, boardLocal.y);
        const glm::vec2 screen = m_Root->UICamera()->WorldToScreen({world, 0.0f});
        const int x = static_cast<int>(std::lround(screen.x));
        // Screen y counts up from the bottom and image rows count down from the top: in a picture
        // 1280 high, screen y 0 is row 1279.
        const int y = image.m_Height - 1 - static_cast<int>(std::lround(screen.y));
        return {image.Channel(x, y, 0), image.Channel(x, y, 1), image.Channel(x, y, 2)};
    }

    // Pixels near the point that are not the cells' sand.
    int InkAround(const eng::Image& image, glm::vec2 boardLocal) const {
        // Looks at 9 x 9 points one board unit apart, so the result runs from 0 to 81. A point
        // counts when its channel differences from the sand (240, 231, 204) add up to more than
        // 40: (230, 215, 190) gives 10 + 16 + 14 = 40 and is still sand.
        int ink = 0;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const Rgb c = At(image, boardLocal + glm::vec2(dx, dy));
                ink += std::abs(c.r - 240) + std::abs(c.g - 231) + std::abs(c.b - 204) > 40 ? 1 : 0;
            }
        }
        return ink;
    }

    // A point of the path grid of that type whose neighbours a few points away are of it too:
    // the middle of a road or of water, where its colour is plain.
    static glm::vec2 InsidePath(const QXTilePathPropInfo& paths, QXTilePathPropType type) {
        const auto is = [&](int x, int y) {
            const auto& list = paths.GetPathPropList();
            const int width = paths.GetPathWidth();
            // Points outside the grid count as another type, so a point within 3 of the edge is
            // never chosen: x = 2 would need x = -1.
            if (x < 0 || y < 0 || x >= width || y >= paths.GetPathHeight()) {
                return false;
            }
            return list[static_cast<std::size_t>(x + y * width)].GetPropType() == type;
        };
        for (const QXTilePathProp& point : paths.GetPathPropList()) {
            const int x = point.GetX();
            const int y = point.GetY();
            // Takes the first point in list order whose neighbours 3 away on all four sides share
            // its type.
            if (is(x, y) && is(x - 3, y) && is(x + 3, y) && is(x, y - 3) && is(x, y + 3)) {
                const glm::vec3 local =
                    paths.PathPosToLocalPos(static_cast<float>(x), static_cast<float>(y), 0.0f);
                return {local.x, local.y};
            }
        }
        ADD_FAILURE() << "no plain stretch of path";
        return {0.0f, 0.0f};
    }

    // Around every grid corner, a little way into each of its four cells: a missing
    // cell next to a usable one shows the frame, a usable cell its sand, and
    // where all four are missing there is no frame at all.
    void ExpectFrameOnOutlineOnly(const eng::Image& image, int width, int height, const std::string& shot) {
        // Samples sit 8% of a cell away from the corner on both axes, 8 units for a cell of 100:
        // near enough to hit the frame, yet clearly inside one quadrant.
        const float step = static_cast<float>(m_Calculator.GetBoardCellSize()) * 0.08f;
        const std::array<std::pair<glm::vec2, QXUIObjectNotExistType>, 4> quadrants{{
            {{-step, step}, QXUIObjectNotExistType::LT},
            {{step, step}, QXUIObjectNotExistType::RT},
            {{-step, -step}, QXUIObjectNotExistType::LB},
            {{step, -step}, QXUIObjectNotExistType::RB},
        }};
        int framed = 0;
        // The bounds are inclusive because a grid has one more corner than cells each way: 5 x 4
        // cells have 6 x 5 = 30 corners, which makes 120 samples.
        for (int y = 0; y <= height; ++y) {
            for (int x = 0; x <= width; ++x) {
                // One bit for each missing cell around the corner; 15 means all four are missing,
                // as happens inside a large gap.
                const int mask = static_cast<int>(m_View->GetCellBlockNotExistType(x, y));
                const glm::vec2 corner = m_Calculator.BoardCellToLocalTopLeft(x, y);
                for (const auto& [offset, bit] : quadrants) {
                    const bool missing = (mask & static_cast<int>(bit)) != 0;
                    const Rgb c = At(image, corner + offset);
                    SCOPED_TRACE(testing::Message()
                                 << shot << " corner " << x << "," << y << " mask " << mask << " quadrant "
                                 << static_cast<int>(bit) << " rgb " << c.r << "," << c.g << "," << c.b);
                    if (!missing) {
                        EXPECT_TRUE(IsCell(c));
                    } else if (mask != 15) {
                        EXPECT_TRUE(IsFrame(c));
                        ++framed;
                    } else {
                        EXPECT_FALSE(IsFrame(c));
                    }
                }
            }
        }
        // Guards against a run that never met an outline. A full 5 x 4 rectangle gives 40 framed
        // samples: 3 at each of its 4 outer corners and 2 at each of the 14 other corners along
        // its sides.
        EXPECT_GT(framed, 0) << shot;
    }

    QXUIRoot* m_Root = nullptr;
};

TEST_F(BoardScreenShotTest, TestBoardsShowCornerPiecesOnTheOutlineOnly) {
    const struct {
        const char* name;
        std::vector<std::string> rows;
    } boards[] = {
        {"board-rectangle", {"#####", "#####", "#####", "#####"}},
        {"board-hole", {"#####", "#####", "##.##", "#####", "#####"}},
        {"board-holes-meeting", {"#####", "#.#.#", "##.##", "#####"}},
        {"board-ragged", {"..###", ".####", "###..", "###.."}},
    };
    ScreenRender render(kWidth, kHeight, "ingame_view");
    ASSERT_TRUE(render.Ready());
    Boot();
    for (const auto& b : boards) {
        // The same view is given each shape in turn, so leftovers from the previous board would
        // show up as well.
        Show(b.rows, 10);
        Frames(2);
        const eng::Image image = render.Shoot(b.name);
        // The rows of a shape are equally long, so the first one gives the width.
        const int width = static_cast<int>(b.rows[0].size());
        ExpectFrameOnOutlineOnly(image, width, static_cast<int>(b.rows.size()), b.name);
        if (b.name == std::string("board-holes-meeting")) {
            // Here two holes touch at a point. At corner (2,2) the cells (1,1) and (2,2) are
            // missing, top left and bottom right, which gives 9; at (3,2) it is (3,1) and (2,2),
            // the other diagonal, which gives 6.
            EXPECT_EQ(static_cast<int>(m_View->GetCellBlockNotExistType(2, 2)), 9);
            EXPECT_EQ(static_cast<int>(m_View->GetCellBlockNotExistType(3, 2)), 6);
        }
    }
    Shutdown();
}

TEST_F(BoardScreenShotTest, OnlyTheCellUnderADraggedTileIsHighlighted) {
    ScreenRender render(kWidth, kHeight, "ingame_view");
    ASSERT_TRUE(render.Ready());
    Boot();
    Show({"####", "####", "####"}, 10);
    // A drag moving over the board: each move resets the board, then colours the cell under the tile.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}}) {
        // Without this reset the cells passed earlier, (0,0) and (1,1), would stay coloured, and
        // the loop over the cells below would find them.
        m_View->SetDefaultCellColorAll();
        m_View->SetCellColor(x, y, m_Properties->m_IngameCellDragColor);
        Frames();
    }
    const eng::Image image = render.Shoot("board-highlight");
    const Rgb plain = At(image, m_Calculator.BoardCellToLocal(0, 0));
    const Rgb lit = At(image, m_Calculator.BoardCellToLocal(2, 1));
    // The plain cell is the reference for every comparison below, so it must be sand itself. It
    // was also the first cell coloured, so this shows that its colour was reset.
    EXPECT_TRUE(IsCell(plain));
    EXPECT_LT(lit.b, plain.b - 30) << "the warm highlight";
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            const Rgb c = At(image, m_Calculator.BoardCellToLocal(x, y));
            // Checks both ways: the last cell must be darker in blue by more than 30, and every
            // other cell must not be.
            EXPECT_EQ(c.b < plain.b - 30, x == 2 && y == 1) << x << "," << y;
        }
    }
    Shutdown();
}

TEST_F(BoardScreenShotTest, AHintedCellShowsItsSolvedTileInPlaceOfItsSand) {
    ScreenRender render(kWidth, kHeight, "ingame_view");
    ASSERT_TRUE(render.Ready());
    Boot();
    SetModel({"###", "###", "###"}, 12);
    QX3MCell& hinted = *m_Model.GetBoardCell(1, 1);
    // The hint and its expected tile are put into the model before the view is initialised from
    // it.
    hinted.SetExpected(QXBlockKindType::T_012, QXBlockRotateType::CW_90);
    hinted.m_IsHint = true;
    m_View->Initialize(&m_Calculator, &m_Model, nullptr);
    m_View->SetBoardInfo(nullptr, &m_Model);
    // The render process refreshes the hints as it does after every move.
    QXUIIngameMain hud;
    // The render process gets no board view directly; it is given the HUD, which points to it.
    hud.m_UIBoard = m_View;
    QXIngameInfoData info;
    QXIngameRenderProcess process;
    process.Initialize(&m_Model, nullptr, &hud, nullptr, nullptr, &m_Calculator, &info, nullptr, nullptr,
                       nullptr, true);
    process.RefreshHintCells(-1);
    Frames(30);
    const eng::Image image = render.Shoot("board-hint");
    // Released while the HUD, the info and the model it was given still exist.
    process.Release();

    const glm::vec2 centre = m_Calculator.BoardCellToLocal(1, 1);
    const float quarter = static_cast<float>(m_Calculator.GetBoardCellSize()) / 4.0f;
    int picture = 0;
    for (const glm::vec2 offset :
         {glm::vec2(-quarter, -quarter), glm::vec2(quarter, -quarter), glm::vec2(-quarter, quarter),
          glm::vec2(quarter, quarter), glm::vec2(0.0f)}) {
        // The centre and four points a quarter cell out are tested, and each counts when more than
        // 40 of its 81 samples, over half, are not sand. Three of the five are enough, as parts of
        // a tile's picture may be as pale as sand.
        picture += InkAround(image, centre + offset) > 40 ? 1 : 0;
    }
    EXPECT_GE(picture, 3) << "the tile's picture stands where the sand was";
    EXPECT_LT(InkAround(image, m_Calculator.BoardCellToLocal(0, 0)), 10) << "an unhinted cell keeps its sand";
    Shutdown();
}

class StageBoardScreenShotTest : public BoardScreenShotTest {
protected:
    static void SetUpTestSuite() {
        // Set before loading, because this runs ahead of any test's own SetUp.
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        ASSERT_TRUE(LoadDataSet());
    }
    static void TearDownTestSuite() { UnloadDataSet(); }
};

TEST_F(StageBoardScreenShotTest, TheLargestStageShowsCornerPiecesOnTheOutlineOnly) {
    ScreenRender render(kWidth, kHeight, "ingame_view");
    ASSERT_TRUE(render.Ready());
    // A static value that outlives a test, so it is set here rather than taken as an earlier test
    // left it.
    QXSafeRect::BannerOffset = 0;
    const auto setting = LargestStageSetting();
    ASSERT_NE(setting, nullptr);
    SolvedStage stage(*setting, m_Calculator);
    ASSERT_TRUE(stage.laidOut);
    // SolvedStage is handed the calculator as well, so it is tied to the view's parent and the
    // stage's board after that and before the board is drawn. The stage must live until Shutdown,
    // since the view and the calculator get pointers to its board.
    m_Calculator.Initialize(m_View->BlockParent(), &stage.board, nullptr);
    Boot();
    m_View->Initialize(&m_Calculator, &stage.board, nullptr);
    m_View->SetBoardInfo(nullptr, &stage.board);
    Frames(2);
    const eng::Image image = render.Shoot("board-largest-stage");
    ExpectFrameOnOutlineOnly(image, stage.board.m_BoardWidth, stage.board.m_BoardHeight, "largest stage");
    Shutdown();
}

TEST_F(StageBoardScreenShotTest, WalkersRoamTheSolvedLargestStage) {
    ScreenRender render(kWidth, kHeight, "ingame_view");
    ASSERT_TRUE(render.Ready());
    QXSafeRect::BannerOffset = 0;
    // Seeded before the stage and the walkers are made, so their random choices repeat.
    eng::Random::InitState(17);
    const auto setting = LargestStageSetting();
    ASSERT_NE(setting, nullptr);
    SolvedStage stage(*setting, m_Calculator);
    m_Calculator.Initialize(m_View->BlockParent(), &stage.board, nullptr);
    Boot();
    m_View->Initialize(&m_Calculator, &stage.board, nullptr);
    m_View->SetBoardInfo(nullptr, &stage.board);
    m_View->StartTask(m_View->StartTileMoveObjectDirect(&stage.paths));
    Frames(240);
    const eng::Image image = render.Shoot("board-walkers");

    int shown = 0;
    for (const eng::Ref<QXUITileMoveObject>& walker : m_View->GetTileMoveObjectList()) {
        if (!walker || !walker->GetObject().ActiveSelf()) {
            continue;
        }
        ++shown;
        const glm::vec3 place = walker->GetTransform().LocalPosition();
        // Goes through the world position, because the walker's own local position is relative to
        // its parent and not to the board; that one serves the message alone.
        const glm::vec2 local = m_Calculator.WorldToLocal(walker->GetTransform().Position().x,
                                                          walker->GetTransform().Position().y);
        // Walkers that stand still or are still fading are counted as shown but not checked for
        // ink, as a half transparent one could leave too little.
        if (walker->IsMoving() && !walker->GetObject().GetComponent<tk::TweenAlpha>()->Enabled()) {
            EXPECT_GT(InkAround(image, local), 6)
                << "a walker at " << place.x << "," << place.y << " is drawn";
        }
    }
    // Without this the loop would pass with no walker on show.
    EXPECT_GT(shown, 0);

    // The same walk over the finished picture, as a player sees it.
    const auto looks = ShowSolvedLooks(stage.board, m_Calculator, *m_View);
    Frames(60);
    render.Shoot("board-walkers-solved");
    // Where the moving walkers are, the picture under them shows road or water.
    std::vector<glm::vec2> moving;
    // The places are noted before the walkers are hidden, with no frame run in between, so they
    // match the walk just shown.
    for (const eng::Ref<QXUITileMoveObject>& walker : m_View->GetTileMoveObjectList()) {
        if (walker && walker->GetObject().ActiveSelf() && walker->IsMoving()) {
            const glm::vec3 world = walker->GetTransform().Position();
            moving.push_back(m_Calculator.WorldToLocal(world.x, world.y));
        }
    }
    // The walkers must be gone from the next picture, or their own colours would be sampled
    // instead of the path under them.
    m_View->HideTileMoveObjectAll();
    Frames();
    const eng::Image bare = render.Shoot("board-solved");
    // The reference colours come from the same picture as the samples, so no fixed road or water
    // colour is needed.
    const Rgb road = At(bare, InsidePath(stage.paths, QXTilePathPropType::Road));
    const Rgb water = At(bare, InsidePath(stage.paths, QXTilePathPropType::Water));
    const auto near = [](const Rgb& a, const Rgb& b) {
        // The channel differences are added up: (120, 110, 90) and (130, 120, 100) are 30 apart
        // and count as near.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 40;
    };
    int onPath = 0;
    for (const glm::vec2 place : moving) {
        const Rgb c = At(bare, place);
        onPath += near(c, road) || near(c, water) ? 1 : 0;
    }
    // With no moving walker the comparison below would be 0 >= 0 and pass.
    ASSERT_FALSE(moving.empty());
    // At least 80% in whole numbers: 8 of 10 gives 80 >= 80 and passes, 7 of 10 gives 70 and
    // fails. With 3 walkers all must be on a path, since 2 gives 20 against 24.
    EXPECT_GE(onPath * 10, static_cast<int>(moving.size()) * 8) << onPath << " of " << moving.size();
    Shutdown();
}

} // namespace
