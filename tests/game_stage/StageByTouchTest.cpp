/*
 * Boots the game in process, plays a stage to its end with simulated touches and checks that the
 * next stage starts. SetUp prepares the boot, Frame feeds queued touches into one engine step, and
 * the waiting helpers repeat Frame until the stage is ready again. The test takes each cell's
 * expected kind and rotation from the board, turns positions into screen pixels and sends them
 * through Drag and Tap. Much of the state is global, so TearDown has to reset it for the next
 * case.
 */
#include "app/scene/QXSceneFramework_DevStage.h"
#include "app/scene/QXSceneFramework_InGame.h"
#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "app/single/SGT.h"
#include "app/start/QXMain.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "platform/system/QXSystemInfo.h"
#include "puzzle/board/QX3MBlock.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/board/QX3MCell.h"
#include "puzzle/board/QXCellPosCalculator.h"
#include "puzzle/process/QXIngameProcessorType.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"
#include "tests/puzzle_system/StageRun.h"
#include "tests/support/TempDataDir.h"
#include "tests/ui_screens/ScreenRender.h"
#include "toolkit/core/UICamera.h"
#include "ui/root/QXUIRoot.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace {

// The game as `--dev-stage` runs it, in process: the boot, then one stage,
// played only through touches on the screen, worked out from the stage's own
// solution and the cell geometry the views use.
class StageByTouchTest : public TempDataDirTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        m_OldAssets = eng::Paths::AssetsDir();
        eng::Paths::SetAssetsDir(std::filesystem::path(VORLA_SOURCE_DIR) / "assets");
        m_Screen = std::make_unique<ScreenRender>(720, 1280, "ingame_view");
        eng::Time::Reset();
        // The boot runs once a process; each case is a fresh start.
        QXSystemInfo::m_Initialized = false;
        // The stage is chosen before the boot object exists, and the boot's own settings follow
        // before any frame runs.
        QXSceneFramework_DevStage::SetStage(QXFieldType::Normal, GetParam());
        auto* boot = eng::Object::Create("Main")->AddComponent<QXMain>();
        boot->SetStartScene(QXSceneDefines::QXSceneType::Tool);
        boot->SetTagLoadType(QXTagLoadType::Release);
    }
    void TearDown() override {
        // The world is emptied while the screen set up for it still exists. The assets folder goes
        // back last, before the base class cleans up.
        eng::World::Get().Reset();
        m_Screen.reset();
        eng::Input::Get().Reset();
        eng::Screen::Reset();
        eng::Time::Reset();
        eng::Paths::SetAssetsDir(m_OldAssets);
        TempDataDirTest::TearDown();
    }

    // As the program's frame: queued touches become this frame's input first.
    static void Frame() {
        eng::Input::Get().BeginFrame();
        eng::Frame::Step(1.0 / 60.0);
    }

    // Null while no in-game scene is current or the scene is not ready yet, as during boot and
    // between stages. Callers have to expect that after any frame.
    static QXIngameSystem* System() {
        const auto* manager = Module::SGT<QXSceneFrameworkManager>::Instance();
        const auto* scene =
            manager ? dynamic_cast<QXSceneFramework_InGame*>(manager->CurrentFramework()) : nullptr;
        return scene && scene->IsReady() ? scene->GetIngameSystem() : nullptr;
    }

    bool WaitForInput() {
        // FramesUntil gives a negative number when the condition was not met.
        return FramesUntil([] { return System() != nullptr && IsStageWaiting(*System()); }, Frame) >= 0;
    }
    // Until the stage waits for the player again or has been cleared.
    static bool Settle() {
        return FramesUntil([] { return System() == nullptr || IsStageWaiting(*System()) || Cleared(); },
                           Frame) >= 0;
    }
    // A missing system counts as cleared, because the scene may already have been left. Testing
    // for null first also keeps the second call valid.
    static bool Cleared() { return System() == nullptr || System()->IsResultGame(); }

    // Screen pixels of a board-local point of the tile parent.
    static glm::vec2 ToScreen(glm::vec2 local) {
        eng::Transform* parent = QXUIIngameMain::Create()->BlockNormalDepthParent();
        // Goes from the tile parent's local space to the world and from there through the UI
        // camera to pixels, so touches land where the views place the tiles.
        return QXUIRoot::Get()->UICamera()->WorldToScreen(parent->TransformPoint({local, 0.0f}));
    }
    static glm::vec2 TileCentre(const QX3MBlock& tile) {
        const QXCellPosCalculator& geometry = *System()->GetCellPosCalculator();
        // Tiles still in the space outside the board use a different cell layout, so the region
        // decides which conversion applies.
        return ToScreen(tile.m_Region == QXCellRegionType::Board
                            ? geometry.BoardCellToLocal(tile.m_Cell.x, tile.m_Cell.y)
                            : geometry.SpaceCellToLocal(tile.m_Cell.x, tile.m_Cell.y, true));
    }
    static glm::vec2 CellCentre(int x, int y) {
        return ToScreen(System()->GetCellPosCalculator()->BoardCellToLocal(x, y));
    }

    // Takes ten frames for the touch: one to press, eight to move and one to release. A drag from
    // x = 100 to x = 180 passes 110, 120 and so on, and reaches 180 before the finger lifts, so
    // the drop happens on the target.
    void Drag(glm::vec2 from, glm::vec2 to) {
        eng::Input::Get().QueueTouch(0, from, eng::TouchPhase::Began);
        Frame();
        for (int step = 1; step <= 8; ++step) {
            eng::Input::Get().QueueTouch(0, from + (to - from) * (step / 8.0f), eng::TouchPhase::Moved);
            Frame();
        }
        // Taken before the release, while the tile is still held, and only for the first drag of a
        // case.
        if (!m_ShotMidDrag) {
            Shoot("mid-drag");
            m_ShotMidDrag = true;
        }
        eng::Input::Get().QueueTouch(0, to, eng::TouchPhase::Ended);
        Frame();
    }
    void Tap(glm::vec2 at) {
        // Press and release fall in separate frames at the same point with no move between them,
        // which sets a tap apart from a drag.
        eng::Input::Get().QueueTouch(0, at, eng::TouchPhase::Began);
        Frame();
        eng::Input::Get().QueueTouch(0, at, eng::TouchPhase::Ended);
        Frame();
    }

    // The movable tile of the kind a cell wants that does not yet lie where the solution has it.
    static QX3MBlock* FindTileFor(const QX3MCell& cell) {
        QX3MBoard& board = *System()->GetBoard();
        for (int i = 0; i < board.BlockCount(); ++i) {
            QX3MBlock* tile = board.GetBlockByIndex(i);
            if (tile->m_IsStatic || tile->m_Kind != cell.m_ExpectedKind) {
                continue;
            }
            const QX3MCell* under =
                tile->m_Region == QXCellRegionType::Board
                    ? board.GetCell(QXCellRegionType::Board, tile->m_Cell.x, tile->m_Cell.y)
                    : nullptr;
            // A tile in the space has no board cell under it and is free to use. One on a cell
            // that wants its kind stays put, even if that is not the cell asked about, so finished
            // cells are not robbed.
            if (under == nullptr || under->m_ExpectedKind != tile->m_Kind) {
                return tile;
            }
        }
        return nullptr;
    }

    // Screenshots as a player sees the stage: stage-1-start.png and so on.
    void Shoot(const std::string& moment) {
        // Pictures are optional: when the renderer is not ready, the stage is still played and
        // checked.
        if (m_Screen->Ready()) {
            m_Screen->Shoot("stage-" + std::to_string(GetParam()) + "-" + moment);
        }
    }

    std::filesystem::path m_OldAssets;
    std::unique_ptr<ScreenRender> m_Screen;
    bool m_ShotMidDrag = false;
};

TEST_P(StageByTouchTest, TheSolutionPlayedByTouchClearsTheStage) {
    ASSERT_TRUE(WaitForInput()) << "the stage never waited for the player";
    Shoot("start");
    QX3MBoard& board = *System()->GetBoard();
    for (int x = 0; x < board.m_BoardWidth; ++x) {
        for (int y = 0; y < board.m_BoardHeight; ++y) {
            const QX3MCell* cell = board.GetCell(QXCellRegionType::Board, x, y);
            // Cells that cannot be used and cells with a pinned tile need no move from the player.
            if (cell == nullptr || cell->m_UsableType != QXCellUsableType::Usable || cell->m_IsStatic) {
                continue;
            }
            // Null means no tile of this kind is left to place. The cell must then be filled
            // already, which the check in the turning loop confirms.
            if (QX3MBlock* tile = FindTileFor(*cell)) {
                // The id is kept so that the tile can be looked up afresh after the drop has
                // settled.
                const int id = tile->m_Id;
                Drag(TileCentre(*tile), CellCentre(x, y));
                ASSERT_TRUE(Settle()) << "stuck after the drop on cell " << x << "," << y;
                tile = board.GetBlockById(id);
                ASSERT_EQ(tile->m_Region, QXCellRegionType::Board)
                    << "the drop on cell " << x << "," << y << " snapped back";
            }
            // The rotation is compared before every tap, so a tile that already fits is not
            // turned. The loop also stops once the stage is cleared, because the last correct turn
            // may end it.
            for (int turns = 0; turns < 4; ++turns) {
                const QX3MBlock* onCell = board.GetBlockAt(QXCellRegionType::Board, x, y);
                ASSERT_NE(onCell, nullptr);
                if (Cleared() || onCell->m_Rotation == cell->m_ExpectedRotation) {
                    break;
                }
                Tap(CellCentre(x, y));
                ASSERT_TRUE(Settle()) << "stuck after turning the tile on cell " << x << "," << y;
            }
        }
    }
    // Clearing can take further frames after the last move, so this waits for it.
    ASSERT_GE(FramesUntil(Cleared, Frame), 0) << "the solved board did not clear the stage";
    Frame();
    Shoot("clear");

    // With no field yet, leaving the cleared stage leads into the next one.
    EXPECT_GE(FramesUntil(
                  [this] {
                      // The old stage may still be current for some frames, so the level is
                      // compared too: after stage 1 the wait ends at level 2, after stage 12 at
                      // level 13.
                      return System() != nullptr && System()->GetSettingData() != nullptr &&
                             System()->GetSettingData()->FieldLevel == GetParam() + 1;
                  },
                  Frame),
              0)
        << "the next stage did not start";
}

// Stage 1 is the first a player meets, with one pinned tile; stage 12 has several.
INSTANTIATE_TEST_SUITE_P(Stages, StageByTouchTest, ::testing::Values(1, 12));

} // namespace
