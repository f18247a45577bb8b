/*
 * Plays moves, undos and hints on a whole stage and compares layout, counters, history, tutorial
 * and saved data. Swipes and rotations act within the call that gives them, while undos and hints
 * wait in the queue for the next Frame or Update. Settle then runs the frames in which a move is
 * saved and judged, until input is awaited again. The fixture at the end adds the presentation,
 * where a move that is still being shown blocks further commands.
 */
#include "tests/puzzle_command/PresentedStageFixture.h"

#include "screens/tutorial/data/QXTutorialData.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"

#include <functional>
#include <vector>

namespace {

using Region = QXCellRegionType;

// The members are public because the lambdas in the test tables reach them through a reference to
// this class, which protected access would not allow.
class PlayerCommandTest : public StageTest {
public:
    // Frames until the move has been saved and judged and input is awaited again.
    void Settle() {
        // The limit turns a stage that never returns to input into a failure instead of an endless
        // loop.
        for (int i = 0; i < 5; ++i) {
            Frame();
            // The type alone is not enough. After an accepted move the current processor can still
            // be the idle one but already done, with saving and judging still ahead.
            if (m_Process->GetCurrentType() == Type::InputIdle &&
                !m_Process->GetCurrentProcessor()->IsDone()) {
                return;
            }
        }
        // FAIL leaves only this function, so the calling test runs on with the failure recorded.
        FAIL() << "the stage did not come back to input";
    }
    void Rotate(int id) { m_Input.RotateBlock(id); }

    // A running tutorial whose one step forbids what the type says.
    void StartTutorialStep(
        QXTutorialUserInputIgnoreType ignore,
        QXTutorialSequenceCompleteType complete = QXTutorialSequenceCompleteType::ClickOperator) {
        m_TutorialData.StartConditionData = std::make_unique<QXTutorialStartConditionData>();
        // The helper runs once per case in some tests, so the steps of the case before have to go.
        m_TutorialData.SequenceDataList.clear();
        // Two equal steps leave one to move on to when the first is completed, which is how the
        // index can go from 0 to 1.
        for (int i = 0; i < 2; ++i) {
            auto step = std::make_unique<QXTutorialSequenceData>();
            step->UserInputIgnoreType = ignore;
            step->CompleteType = complete;
            m_TutorialData.SequenceDataList.push_back(std::move(step));
        }
        ASSERT_TRUE(m_Tutorial.StartTutorial(&m_TutorialData));
        ASSERT_TRUE(m_Tutorial.IsRunning());
    }

    // A member and not a local of the helper, since the tutorial is started with a pointer to it
    // and runs on after the helper returns.
    QXTutorialData m_TutorialData;
};

TEST_F(PlayerCommandTest, EverySequenceOfMovesUndoneToTheStartRestoresLayoutAndCounters) {
    struct Case {
        const char* name;
        std::function<void(PlayerCommandTest&)> moves;
        // How many commands the moves leave in the history, and so how many undos lead back to the
        // start.
        int records;
    };
    const std::vector<Case> cases = {
        {"space to board", [](PlayerCommandTest& t) { t.SwipeToBoard(1, 1); }, 1},
        {"board to space onto a scattered tile",
         [](PlayerCommandTest& t) { t.Swipe(0, Region::Board, 0, 0, Region::Space, 2, 0); }, 1},
        {"space to space", [](PlayerCommandTest& t) { t.Swipe(1, Region::Space, 0, 0, Region::Space, 4, 2); },
         1},
        {"swap on the board",
         [](PlayerCommandTest& t) {
             t.SwipeToBoard(1, 1);
             // The moves settle between each other only. The loop below settles after the last
             // one.
             t.Settle();
             t.Swipe(0, Region::Board, 0, 0, Region::Board, 1, 0);
         },
         2},
        {"rotations with a wrap",
         [](PlayerCommandTest& t) {
             // Tile 2 starts at 90 degrees and turns through 180, 270 and 0 back to 90, so undoing
             // has to step back from 0 to 270. The turn of tile 0 keeps the final layout different
             // from the start.
             for (int i = 0; i < 4; ++i) {
                 t.Rotate(2);
                 t.Settle();
             }
             t.Rotate(0);
         },
         5},
        {"a mixed game",
         [](PlayerCommandTest& t) {
             t.SwipeToBoard(2, 2);
             t.Settle();
             t.Rotate(2);
             t.Settle();
             t.SwipeToBoard(1, 1);
             t.Settle();
             t.Swipe(1, Region::Board, 1, 0, Region::Board, 2, 0);
             t.Settle();
             t.Rotate(1);
         },
         5},
    };
    // Counters that start above zero make undo return to these values. Starting from zero, an undo
    // that merely cleared them would pass.
    Tile(1).m_MoveCount = 2;
    Tile(0).m_RotateCount = 1;
    m_Info.SetCounters(5, 4, 0, -1);
    const std::string start = Layout();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one stage, so each relies on the one before having been undone
        // completely.
        EnterIdle();
        c.moves(*this);
        Settle();
        ASSERT_EQ(m_History.GetCommandCount(), c.records);
        // Guards against moves that were refused, for which the comparison after the undos would
        // hold without proving anything.
        EXPECT_NE(Layout(), start);

        for (int i = 0; i < c.records; ++i) {
            QueueUndo();
            Settle();
        }

        EXPECT_EQ(Layout(), start);
        EXPECT_EQ(m_History.GetCommandCount(), 0);
    }
}

TEST_F(PlayerCommandTest, SwipesAreRecordedAlwaysAndCountedOnlyWhenTheyTouchTheBoard) {
    struct Case {
        const char* name;
        int id;
        Region fromRegion;
        int fromX, fromY;
        Region toRegion;
        int toX, toY;
        int counted;
    };
    const std::vector<Case> cases = {
        {"space to board", 1, Region::Space, 0, 0, Region::Board, 1, 0, 1},
        {"board to space", 0, Region::Board, 0, 0, Region::Space, 4, 1, 1},
        {"space to space", 2, Region::Space, 2, 0, Region::Space, 5, 2, 0},
    };
    // The stage is not reset between cases either, so the counters are compared as differences.
    // Moving within the space is recorded like the other swipes but adds 0 to both counters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EnterIdle();
        const int movesBefore = m_Info.GetTotalMoveCount();
        const int tileMovesBefore = Tile(c.id).m_MoveCount;

        Swipe(c.id, c.fromRegion, c.fromX, c.fromY, c.toRegion, c.toX, c.toY);

        EXPECT_EQ(m_Info.GetTotalMoveCount() - movesBefore, c.counted);
        EXPECT_EQ(Tile(c.id).m_MoveCount - tileMovesBefore, c.counted);
        EXPECT_EQ(Tile(c.id).m_Cell, (QXCoordinate{c.toX, c.toY}));
        const QXExecuteCommandData* record = m_History.GetCommandAt(m_History.GetCommandCount() - 1);
        ASSERT_NE(record, nullptr);
        // A swipe record holds the destination first and the origin second, without a tile id.
        // Undo therefore takes the tile that lies at the destination and sends it to the origin.
        EXPECT_EQ(*record, QXExecuteCommandData::Create(QXExecuteCommandType::Swipe,
                                                        static_cast<int>(c.toRegion), c.toX, c.toY,
                                                        static_cast<int>(c.fromRegion), c.fromX, c.fromY));
        Settle();
    }
}

TEST_F(PlayerCommandTest, TheFirstExactPlacementIsKeptThroughLaterPlacementsRotationsAndUndo) {
    EnterIdle();
    SwipeToBoard(2, 2);
    Settle();
    EXPECT_EQ(m_Info.GetFirstExactlyMatchBlockID(), -1) << "turned a quarter, tile 2 is not exact";
    // Three more quarter turns take tile 2 from 90 through 180 and 270 to 0, where it is exact.
    // The id still stays -1, because only a placement can set it.
    for (int i = 0; i < 3; ++i) {
        Rotate(2);
        Settle();
    }
    EXPECT_EQ(m_Info.GetFirstExactlyMatchBlockID(), -1) << "a rotation never sets it";
    // Off the board, so that the stage stays unsolved.
    Swipe(0, Region::Board, 0, 0, Region::Space, 4, 2);
    Settle();

    SwipeToBoard(1, 1);
    Settle();
    EXPECT_EQ(m_Info.GetFirstExactlyMatchBlockID(), 1);
    // Tile 2 leaves the board and returns, this time as an exact placement. Tile 1 was first, so
    // the id must not change.
    Swipe(2, Region::Board, 2, 0, Region::Space, 5, 0);
    Settle();
    SwipeToBoard(2, 2);
    Settle();
    EXPECT_EQ(m_Info.GetFirstExactlyMatchBlockID(), 1);

    // Undoes everything, including the placement of tile 1 that set the id, which still keeps its
    // value.
    for (int i = m_History.GetCommandCount(); i > 0; --i) {
        QueueUndo();
        Settle();
    }
    EXPECT_EQ(m_Info.GetFirstExactlyMatchBlockID(), 1);
}

TEST_F(PlayerCommandTest, UndoOfASwapLowersTheMovedTileNotTheDisplacedOne) {
    EnterIdle();
    SwipeToBoard(1, 1);
    Settle();
    // Drops tile 0 on the cell of tile 1, which goes to (0, 0) in exchange. Only tile 0 counts
    // this as a move; the 1 that tile 1 shows comes from its own placement before.
    Swipe(0, Region::Board, 0, 0, Region::Board, 1, 0);
    Settle();
    ASSERT_EQ(Tile(0).m_MoveCount, 1);
    ASSERT_EQ(Tile(1).m_MoveCount, 1);

    QueueUndo();
    Settle();

    EXPECT_EQ(Tile(0).m_MoveCount, 0);
    EXPECT_EQ(Tile(1).m_MoveCount, 1);
    EXPECT_EQ(m_Board.GetBoardCell(0, 0)->m_BlockId, 0);
    EXPECT_EQ(m_Board.GetBoardCell(1, 0)->m_BlockId, 1);
}

TEST_F(PlayerCommandTest, TwoUndoCommandsInOneFrameUndoTheTwoNewestRecords) {
    EnterIdle();
    const std::string start = Layout();
    Rotate(2);
    Settle();
    SwipeToBoard(1, 1);
    Settle();

    // Both undos are waiting when the frame runs. The newest record goes first, so the swipe is
    // taken back before the rotation, without a Settle in between.
    QueueUndo();
    QueueUndo();
    Frame();

    EXPECT_EQ(Layout(), start);
    EXPECT_EQ(m_History.GetCommandCount(), 0);
}

TEST_F(PlayerCommandTest, UndoFollowsTheRecordAndNoCounterGoesBelowZero) {
    // A restored history may hold moves whose counters were never saved.
    m_History.AddCommand(QXExecuteCommandType::Rotate, 2, 0, 0, 0, 0, 0);
    // Added last and so undone first. The record claims that the tile on board cell (0, 0) came
    // from space cell (3, 2); tile 0 never did, but undo sends it there all the same.
    m_History.AddCommand(QXExecuteCommandType::Swipe, static_cast<int>(Region::Board), 0, 0,
                         static_cast<int>(Region::Space), 3, 2);
    EnterIdle();

    QueueUndo();
    QueueUndo();
    Frame();

    EXPECT_EQ(Tile(0).m_Region, Region::Space);
    EXPECT_EQ(Tile(0).m_Cell, (QXCoordinate{3, 2}));
    // One quarter back from 90 degrees. The counters were already 0 and stay there instead of
    // turning negative.
    EXPECT_EQ(Tile(2).m_Rotation, QXBlockRotateType::CW_0);
    EXPECT_EQ(Tile(0).m_MoveCount, 0);
    EXPECT_EQ(Tile(2).m_RotateCount, 0);
    EXPECT_EQ(m_Info.GetTotalMoveCount(), 0);
    EXPECT_EQ(m_Info.GetTotalRotateCount(), 0);
}

TEST_F(PlayerCommandTest, AnUndoWithAnEmptyHistoryDoesNothing) {
    EnterIdle();
    const std::string start = Layout();
    QueueUndo();
    Frame();
    EXPECT_EQ(Layout(), start);
    EXPECT_EQ(m_Process->GetCurrentType(), Type::InputIdle);
    // The idle processor is not done, so an empty undo does not start a round of saving and
    // judging.
    EXPECT_FALSE(m_Process->GetCurrentProcessor()->IsDone());
}

TEST_F(PlayerCommandTest, ATutorialStepRefusesWhatItForbidsAndAllowsTheRest) {
    struct Case {
        const char* name;
        QXTutorialUserInputIgnoreType ignore;
        bool swipe;
        bool rotate;
    };
    const std::vector<Case> cases = {
        {"no rule", QXTutorialUserInputIgnoreType::None, true, true},
        {"no drag", QXTutorialUserInputIgnoreType::CantDrag, false, true},
        {"no rotation", QXTutorialUserInputIgnoreType::CantRotate, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the tutorial of the case before, so that its rule does not apply while the next one
        // is set up.
        m_Tutorial.StopTutorial();
        EnterIdle();
        StartTutorialStep(c.ignore);
        const int records = m_History.GetCommandCount();
        // A reference, so it shows the tile as it changes. The cell and rotation to compare with
        // are therefore copied first.
        const QX3MBlock& tile = Tile(2);
        const QXCoordinate cellBefore = tile.m_Cell;
        const QXBlockRotateType rotationBefore = tile.m_Rotation;

        // The target column is 5, or 4 if the tile is already in column 5, so an accepted swipe
        // always changes the cell.
        Swipe(2, tile.m_Region, tile.m_Cell.x, tile.m_Cell.y, Region::Space, cellBefore.x == 5 ? 4 : 5, 2);
        Rotate(2);

        EXPECT_EQ(tile.m_Cell != cellBefore, c.swipe);
        EXPECT_EQ(tile.m_Rotation != rotationBefore, c.rotate);
        // Each accepted command leaves one record and a refused one none, so the two flags add up
        // to the expected growth.
        EXPECT_EQ(m_History.GetCommandCount() - records, int(c.swipe) + int(c.rotate));
        Settle();
    }
}

TEST_F(PlayerCommandTest, AnUndoRefusedByTheTutorialStillDropsTheRecordAndLowersTheCounters) {
    EnterIdle();
    Rotate(2);
    Settle();
    StartTutorialStep(QXTutorialUserInputIgnoreType::CantRotate);

    QueueUndo();
    Frame();

    // The tile keeps the 180 degrees it was turned to, since the step forbids turning it back. Its
    // record is gone all the same, so a later undo cannot do it either.
    EXPECT_EQ(Tile(2).m_Rotation, QXBlockRotateType::CW_180);
    EXPECT_EQ(Tile(2).m_RotateCount, 0);
    EXPECT_EQ(m_Info.GetTotalRotateCount(), 0);
    EXPECT_EQ(m_History.GetCommandCount(), 0);
}

TEST_F(PlayerCommandTest, ASwipeOrRotationCompletesATutorialStepThatWaitsForIt) {
    EnterIdle();
    StartTutorialStep(QXTutorialUserInputIgnoreType::None, QXTutorialSequenceCompleteType::RotateBlock);
    SwipeToBoard(1, 1);
    Settle();
    EXPECT_EQ(m_Tutorial.CurrentIndex(), 0) << "a swipe does not complete a rotation step";
    EXPECT_TRUE(m_Tutorial.IsCurrentSequenceShown());

    Rotate(2);
    // The step completes within the Rotate call, but the next one is shown only when the stage
    // enters input again, which Settle brings about.
    EXPECT_EQ(m_Tutorial.CurrentIndex(), 1);
    EXPECT_FALSE(m_Tutorial.IsCurrentSequenceShown());
    Settle();
    EXPECT_TRUE(m_Tutorial.IsCurrentSequenceShown()) << "entering input again shows the next step";
}

TEST_F(PlayerCommandTest, NothingIsAcceptedOnceTheStageIsWon) {
    EnterIdle();
    // One record and some hints give the undo and the hint something to use up. Without them the
    // checks would hold even if the commands were accepted.
    m_History.AddCommand(QXExecuteCommandType::Rotate, 2, 0, 0, 0, 0, 0);
    m_Db.Account().m_HintCount = 3;
    m_Process->ChangeProcessor(Type::ResultGame, nullptr);
    const std::string start = Layout();

    SwipeToBoard(1, 1);
    Rotate(2);
    QueueUndo();
    QueueHint();
    // Runs the queue alone, without a frame, so the stage stays in the result while the commands
    // are refused.
    m_Queue.Update();

    EXPECT_EQ(Layout(), start);
    EXPECT_EQ(m_History.GetCommandCount(), 1);
    EXPECT_EQ(m_Db.Account().m_HintCount, 3);
    EXPECT_FALSE(m_Board.GetBoardCell(1, 0)->m_IsHint);
}

TEST_F(PlayerCommandTest, EveryAcceptedMoveAndUndoIsSavedWithTheHistory) {
    // Taken once and read after each Settle, so the test relies on saving into this same object.
    auto& saved = QXIngameLocalData::GetLocalData<QXIngameLocalData::LocalData_StageInfo>(
                      QXIngameLocalData::LocalDataType::NormalStageInfo)
                      ->GetData()
                      .SaveStageData;
    EnterIdle();
    SwipeToBoard(1, 1);
    Settle();
    Rotate(2);
    Settle();
    EXPECT_EQ(saved.SaveCommandDataList.size(), 2u);
    EXPECT_EQ(saved.TotalMoveCount, 1);
    EXPECT_EQ(saved.TotalRotateCount, 1);

    QueueUndo();
    Settle();
    // An undo is saved like a move. The list shrinks back to the swipe and the rotation count
    // returns to 0.
    ASSERT_EQ(saved.SaveCommandDataList.size(), 1u);
    EXPECT_EQ(saved.SaveCommandDataList[0].CommandType, static_cast<int>(QXExecuteCommandType::Swipe));
    EXPECT_EQ(saved.TotalRotateCount, 0);
}

class HintTest : public PlayerCommandTest {
protected:
    void SetUp() override {
        // The base fixture builds the stage first. Only then is the account given its hints and
        // input opened.
        PlayerCommandTest::SetUp();
        m_Db.Account().m_UserID = "guest12345";
        m_Db.Account().m_HintCount = 5;
        EnterIdle();
    }
    QXStageSaveData& Saved() {
        return QXIngameLocalData::GetLocalData<QXIngameLocalData::LocalData_StageInfo>(
                   QXIngameLocalData::LocalDataType::NormalStageInfo)
            ->GetData()
            .SaveStageData;
    }
};

TEST_F(HintTest, AHintMarksTheFirstEmptyCellSpendsOneHintAndIsSavedButNotRecorded) {
    QueueHint();
    Frame();

    // Tile 0 fills cell (0, 0), which makes (1, 0) the first empty cell.
    EXPECT_TRUE(m_Board.GetBoardCell(1, 0)->m_IsHint);
    EXPECT_FALSE(m_Board.GetBoardCell(2, 0)->m_IsHint);
    EXPECT_EQ(m_Info.GetUseHintCount(), 1);
    EXPECT_EQ(m_Db.Account().m_HintCount, 4);
    EXPECT_EQ(m_History.GetCommandCount(), 0);
    Settle();
    ASSERT_EQ(Saved().SaveCellDataList.size(), 1u);
    EXPECT_EQ(Saved().SaveCellDataList[0].X, 1);
    EXPECT_EQ(Saved().UseHintCount, 1);

    // The hint left no record, so this undo finds an empty history and cannot touch the mark or
    // the hint count.
    QueueUndo();
    Settle();
    EXPECT_TRUE(m_Board.GetBoardCell(1, 0)->m_IsHint) << "a hint cannot be undone";
    EXPECT_EQ(m_Info.GetUseHintCount(), 1);
}

TEST_F(HintTest, HintsSkipMarkedFilledAndStaticCellsAndSpendNothingWhenNoCellIsLeft) {
    // With this cell static, (0, 0) filled and (1, 0) marked by the first hint, the second hint
    // has no cell left to go to.
    m_Board.GetBoardCell(2, 0)->m_IsStatic = true;
    QueueHint();
    Settle();
    ASSERT_TRUE(m_Board.GetBoardCell(1, 0)->m_IsHint);

    QueueHint();
    Frame();

    EXPECT_FALSE(m_Board.GetBoardCell(2, 0)->m_IsHint);
    EXPECT_EQ(m_Info.GetUseHintCount(), 1);
    // Five hints less the one that was placed. The second attempt is not charged and does not end
    // the idle state.
    EXPECT_EQ(m_Db.Account().m_HintCount, 4);
    EXPECT_FALSE(m_Process->GetCurrentProcessor()->IsDone());
}

TEST_F(HintTest, ARefusedHintChangesNothing) {
    // With no hints left the request is refused before a cell is marked, and the stage goes on
    // waiting for input.
    m_Db.Account().m_HintCount = 0;
    QueueHint();
    Frame();

    EXPECT_FALSE(m_Board.GetBoardCell(1, 0)->m_IsHint);
    EXPECT_EQ(m_Info.GetUseHintCount(), 0);
    EXPECT_FALSE(m_Process->GetCurrentProcessor()->IsDone());
}

} // namespace

namespace {

class PresentedCommandTest : public PresentedStageTest {};

TEST_F(PresentedCommandTest, WhileAMoveIsShownEveryFurtherCommandIsRefused) {
    m_Db.Account().m_UserID = "guest12345";
    m_Db.Account().m_HintCount = 3;
    EnterIdle();
    SwipeToBoard(1, 1);
    // The refusals below prove something only while the first move is still being shown.
    ASSERT_TRUE(m_Render.IsBusy());
    const std::string shown = Layout();

    SwipeToBoard(2, 2);
    m_Input.RotateBlock(2);
    QueueUndo();
    QueueHint();
    // Only the queue is run, with no frame in which the presentation could move on and let a
    // command through.
    m_Queue.Update();

    EXPECT_EQ(Layout(), shown);
    EXPECT_EQ(m_History.GetCommandCount(), 1);
    EXPECT_EQ(m_Db.Account().m_HintCount, 3);
    EXPECT_FALSE(m_Board.GetBoardCell(2, 0)->m_IsHint);
}

TEST_F(PresentedCommandTest, AnAcceptedHintRefreshesTheHudsHintButton) {
    m_Db.Account().m_UserID = "guest12345";
    m_Db.Account().m_HintCount = 3;
    EnterIdle();
    QueueHint();
    Frame();
    // Exactly one refresh is expected for one accepted hint.
    EXPECT_EQ(m_Hud->m_HintUpdates, 1);
}

} // namespace
