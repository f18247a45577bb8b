/*
 * Checks the HUD's behaviour without rendering: labels and backgrounds, button actions, the
 * restart question, tasks, animation clips and the single instance. Most tests call Settings
 * through Apply or bind callbacks, press buttons by path and read the parts back. Two rules run
 * through them: Settings returns the HUD to the state a stage starts in, and Clear cuts it off
 * from the actions and tasks of the last one. Frame counts are taken from clip lengths at 60
 * frames a second.
 */
#include "tests/ingame_view_hud/HudFixture.h"

#include "engine/anim/AnimationPlayer.h"
#include "engine/task/Waits.h"
#include "ingame_view/board/QXUIBoard.h"
#include "meta/property/QXGamePropertyData.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/random/QXRandom.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "screens/popup/QXPopup_Common.h"
#include "ui/widgets/UISprite.h"

#include <gtest/gtest.h>

namespace {

// A board view that counts the stages it is told to forget.
class RecordingBoard : public QXUIBoard {
public:
    // Replaces the base version without calling it, so the board needs no setup of its own.
    void Clear() override { ++m_Clears; }
    int m_Clears = 0;
};

using QXUIIngameMainTest = HudTest;

TEST_F(QXUIIngameMainTest, TheStageLabelAndBackgroundFollowTheFieldType) {
    const struct {
        QXFieldType type;
        int level;
        const char* label;
        bool normalBG;
        bool hardBG;
    } cases[] = {
        {QXFieldType::Normal, 12, "Level 12", true, false},
        {QXFieldType::Hard, 12, "Level 12", false, true},
        {QXFieldType::Daily, 12, "Daily Puzzle", true, false},
        {QXFieldType::DailyRandom, 3, "Daily Puzzle", true, false},
        {static_cast<QXFieldType>(7), 5, "Daily Puzzle", false, false}, // unknown: label kept, both hidden
    };
    // The rows share one HUD and their order matters. The unknown type leaves the label alone, so
    // it still reads "Daily Puzzle" from the row before, and its level 5 shows up nowhere.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Apply(c.type, c.level);
        EXPECT_EQ(StageLabel(), c.label);
        EXPECT_EQ(Part("BG/NormalBGGroup").ActiveSelf(), c.normalBG);
        EXPECT_EQ(Part("BG/HardBGGroup").ActiveSelf(), c.hardBG);
    }
}

TEST_F(QXUIIngameMainTest, TheHintButtonTurnsGrayWithoutHintsAndShowsTheCount) {
    // Gray starts at zero and below, with 1 as the first count in colour. The badge shows the
    // number as it is, so -2 reads "-2" and isn't raised to 0.
    const struct {
        int count;
        bool gray;
    } cases[] = {{0, true}, {-2, true}, {1, false}, {15, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        SetHints(c.count);
        m_Hud->UpdateHintUI();
        EXPECT_EQ(Part(kHint).GetComponent<UISprite>()->IsGrayScale(), c.gray);
        EXPECT_EQ(Part("Main/BottomAnim/Bottom/Buttons/Hint/Icon").GetComponent<UISprite>()->IsGrayScale(),
                  c.gray);
        EXPECT_EQ(Part("Main/BottomAnim/Bottom/Buttons/Hint/Badge/Count").GetComponent<tk::Label>()->Text(),
                  std::to_string(c.count));
    }
}

TEST_F(QXUIIngameMainTest, TheMenuHidesAtTheClearAndEverySettingsShowsItWithTheDebugGroupHidden) {
    // Shown by hand first, so that finding it hidden below proves Settings did it.
    Part("Main/CheatGroup").SetActive(true);
    m_Hud->SetActiveMenuButton(false);
    EXPECT_FALSE(Part(kMenu).ActiveSelf());
    Apply(QXFieldType::Normal, 1);
    EXPECT_TRUE(Part(kMenu).ActiveSelf());
    EXPECT_FALSE(Part("Main/CheatGroup").ActiveSelf());
}

TEST_F(QXUIIngameMainTest, EachButtonCallsItsActionAndNoneAfterClear) {
    int developer = 0, option = 0, restart = 0, undo = 0, hint = 0, up = 0, down = 0;
    // Kept in one place because Clear drops these actions and the test binds them a second time at
    // the end.
    const auto bind = [&] {
        m_Hud->Initialize([&] { ++developer; }, [&] { ++option; }, [&] { ++restart; }, nullptr);
        m_Hud->SetBrickBtnFunc([&] { ++undo; });
        m_Hud->SetHintFunc([&] { ++hint; });
        // One callback serves both snap buttons: it gets true from IncSnap and false from DecSnap.
        m_Hud->SetSnapCheatFunc([&](bool raise) { ++(raise ? up : down); }, nullptr);
    };
    const auto pressAll = [&] {
        Press("Main/BottomAnim/Bottom/Buttons/MenuButtonGroup/Option");
        Press("Main/BottomAnim/Bottom/Buttons/MenuButtonGroup/Undo");
        Press(kHint);
        Press("Main/CheatGroup/ForceWin");
        Press("Main/CheatGroup/ChangeSetting");
        Press("Main/CheatGroup/IncSnap");
        Press("Main/CheatGroup/DecSnap");
        // Unlike the other buttons, this one opens a question, so a press adds to m_Popups and
        // leaves the restart count at 0.
        Press("Main/BottomAnim/Bottom/Buttons/MenuButtonGroup/Restart");
    };
    bind();
    pressAll();
    EXPECT_EQ(option, 1);
    EXPECT_EQ(undo, 1);
    EXPECT_EQ(hint, 1);
    EXPECT_EQ(developer, 2) << "both debug buttons call the one debug action";
    EXPECT_EQ(up, 1);
    EXPECT_EQ(down, 1);
    ASSERT_EQ(m_Popups.size(), 1u);

    m_Hud->Clear();
    pressAll();
    // The request from the first round is still held here, and its confirm must not reach the
    // restart action bound before Clear.
    m_Popups.front()->InvokeConfirm(); // a restart asked before the clear
    // The first round alone gives 1 option, 1 undo, 1 hint, 2 developer, 1 up and 1 down, which is
    // 7. A higher sum means that a press or the old popup still got through.
    EXPECT_EQ(option + undo + hint + developer + up + down + restart, 7);
    EXPECT_EQ(m_Popups.size(), 1u) << "restart opens nothing once cleared";

    bind();
    Press("Main/BottomAnim/Bottom/Buttons/MenuButtonGroup/Option");
    EXPECT_EQ(option, 2) << "bound again, the buttons work again";
}

TEST_F(QXUIIngameMainTest, RestartAsksFirstAndOnlyYesRestarts) {
    int restarts = 0;
    m_Hud->Initialize(
        nullptr, nullptr, [&] { ++restarts; }, nullptr);
    // "No" has to come first: the check that nothing restarts before the answer expects 0 in both
    // rounds, and an earlier "yes" would have made it 1.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        Press("Main/BottomAnim/Bottom/Buttons/MenuButtonGroup/Restart");
        // The type is checked before the static_cast below, which does no check of its own.
        ASSERT_TRUE(QXPopupData::IsType(m_Popups.back().get(), QXPopupType::Common));
        auto& popup = static_cast<QXPopup_Common::Data&>(*m_Popups.back());
        EXPECT_EQ(popup.Title, "Notice");
        EXPECT_EQ(popup.Text, "Start this stage again?");
        EXPECT_EQ(popup.ButtonGroup, QXCommonPopupType::YesNo);
        EXPECT_FALSE(popup.MuteYesSound);
        EXPECT_EQ(restarts, 0) << "nothing before the answer";
        yes ? popup.InvokeConfirm() : popup.InvokeCancel();
        EXPECT_EQ(restarts, yes ? 1 : 0);
    }
}

TEST_F(QXUIIngameMainTest, SettingsAndClearEndTheTasksOfThePreviousStage) {
    RecordingBoard board;
    m_Hud->m_UIBoard = &board;
    int steps = 0;
    // An endless task that adds one step a frame, so a count that stands still shows it has ended.
    // The lambda stays in a named variable because the coroutine reads its capture through the
    // lambda object, which has to outlive every resume.
    auto walkers = [&steps]() -> eng::Task {
        for (;;) {
            ++steps;
            co_await eng::NextFrame();
        }
    };
    for (const bool settings : {true, false}) {
        SCOPED_TRACE(settings ? "settings" : "clear");
        ASSERT_NE(m_Hud->StartTask(walkers()), 0u);
        Frames(3);
        settings ? Apply(QXFieldType::Normal, 4) : m_Hud->Clear();
        // Taken right after the call with no frame in between, so even one more step by the task
        // would be noticed.
        const int stopped = steps;
        Frames(3);
        EXPECT_EQ(steps, stopped) << "the walker spawner of the last stage ended";
    }
    EXPECT_EQ(board.m_Clears, 2) << "the board forgets the stage both times";
    // The board is a local, while TearDown still works with the HUD, so the pointer is dropped
    // before the board goes out of scope.
    m_Hud->m_UIBoard = nullptr;
}

TEST_F(QXUIIngameMainTest, TheShowAndHideClipsLastTheirLengthAndSettingsPutsTheirPartsBackAtRest) {
    const float show = m_Hud->GetIngameShowAnimationDuration();
    const float hide = m_Hud->GetIngameHideAnimationDuration();
    EXPECT_GT(show, 0.0f);
    EXPECT_GT(hide, 0.0f);
    eng::Transform& top = Part("Main/TopAnim").GetTransform();

    m_Hud->PlayIngameHideAnimation();
    // Samples just before the end, just after it and well after it. A clip of 0.5 s lasts 30
    // frames, so the positions would be read at frames 28, 31 and 41.
    Frames(static_cast<int>(hide * 60.0f) - 2);
    const float onTheWay = top.LocalPosition().y;
    Frames(3);
    const float away = top.LocalPosition().y;
    Frames(10);
    EXPECT_EQ(top.LocalPosition().y, away) << "out and resting once the clip's length has passed";
    EXPECT_LT(onTheWay, away) << "still on its way out just before";
    EXPECT_GT(away, 100.0f);

    // The hide clip leaves the parts off screen. Without this reset the next stage would start
    // with them there.
    Apply(QXFieldType::Normal, 1);
    EXPECT_EQ(top.LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(Part("Main/BottomAnim").GetTransform().LocalPosition(), glm::vec3(0.0f));

    m_Hud->SetIgnoreDirect(true);
    m_Hud->PlayIngameShowAnimTransform();
    EXPECT_FALSE(m_Hud->GetComponent<eng::AnimationPlayer>()->IsPlaying())
        << "ignore-direct plays no show clip";
    m_Hud->SetIgnoreDirect(false);
    m_Hud->PlayIngameShowAnimTransform();
    // No frame has run since the call, so the clip's first pose must be applied at once. Otherwise
    // the HUD would be seen at rest for a frame before sliding in.
    EXPECT_GT(top.LocalPosition().y, 100.0f) << "the show clip starts off screen in the same frame";
    // The cast drops a fraction of a frame, and the extra one makes up for it.
    Frames(static_cast<int>(show * 60.0f) + 1);
    EXPECT_EQ(top.LocalPosition(), glm::vec3(0.0f)) << "and rests at zero";
}

TEST_F(QXUIIngameMainTest, TheStageStartWaitsTheShowClipsLength) {
    QX3MBoard board;
    board.Initialize();
    QXRandom random;
    QXIngameRenderProcess process;
    process.Initialize(&board, nullptr, m_Hud, nullptr, &random, nullptr, &m_Info, nullptr, nullptr, nullptr,
                       false);
    process.PushRenderData(process.GetRenderData(QXIngameRenderProcessorType::StageStartDirect));
    // Each pass runs a frame before the process updates. The limit of 600 frames, ten seconds,
    // ends the loop if the process stays busy.
    int frames = 0;
    do {
        Frames();
        process.Update();
        ++frames;
    } while (process.IsBusy() && frames < 600);
    // Adding 0.5 rounds to the nearest frame. A product of 29.99 would otherwise be cut to 29
    // instead of 30.
    const int clipFrames = static_cast<int>(m_Hud->GetIngameShowAnimationDuration() * 60.0f + 0.5f);
    EXPECT_GE(frames, clipFrames);
    // Up to three extra frames are allowed for the process to start the clip and to notice its
    // end.
    EXPECT_LE(frames, clipFrames + 3);
    EXPECT_EQ(Part("Main/TopAnim").GetTransform().LocalPosition(), glm::vec3(0.0f)) << "the clip played out";
    process.Release();
}

TEST_F(QXUIIngameMainTest, FreeInstanceForgetsTheHudAndLeavesItsObject) {
    eng::Object* object = &m_Hud->GetObject();
    EXPECT_EQ(QXUIIngameMain::Create(), m_Hud) << "one HUD while it is held";
    QXUIIngameMain::FreeInstance();
    EXPECT_TRUE(object->IsAlive());
    EXPECT_FALSE(object->IsDestroying());

    // The first HUD's object is still alive here, so a different pointer shows that a new HUD was
    // built and the old one wasn't found again.
    QXUIIngameMain* next = QXUIIngameMain::Create();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, m_Hud);
    // Destroyed without FreeInstance, so the class isn't told. Create has to notice by itself that
    // the HUD it holds is gone.
    eng::DestroyNow(&next->GetObject());
    QXUIIngameMain* rebuilt = QXUIIngameMain::Create();
    ASSERT_NE(rebuilt, nullptr) << "a destroyed HUD is built again";
    // TearDown and the helpers work through m_Hud, so it is pointed at the HUD now in use.
    m_Hud = rebuilt;
}

TEST_F(QXUIIngameMainTest, TheFindMatchButtonsFlipTheirSwitches) {
    // The switches live in a singleton the fixture doesn't create, so this test makes it and
    // destroys it again at the end. They start with opposite values, which checks a flip in both
    // directions.
    QXGamePropertyData* properties = Module::SGT<QXGamePropertyData>::Create("GamePropertyData", false);
    properties->m_ShowFindMatchCustomColor = true;
    properties->m_ShowFindMatchCountLabel = false;
    m_Hud->OnClickFindMatchColor();
    m_Hud->OnClickFindMatchLabel();
    EXPECT_FALSE(properties->m_ShowFindMatchCustomColor);
    EXPECT_TRUE(properties->m_ShowFindMatchCountLabel);
    EXPECT_TRUE(properties->m_ShowFindMatchReUpdate);
    Module::SGT<QXGamePropertyData>::Destroy();
}

} // namespace
