/*
 * Plays a stage part of the way, drops the running game, enters the stage again and checks what
 * comes back from the preference store. EnterStage attaches a usable record as StagePlayingData,
 * and SetupStage then either restores it or lays the stage out fresh. The cases cover a good
 * record, damaged text, a cleared stage and a stage on which a tutorial starts. Layout, hints,
 * counters and command history are copied before the game is released, as the comparison needs
 * them afterwards.
 */
#include "StagePlayer.h"

#include "engine/io/Prefs.h"
#include "meta/user/QXPlayerTutorial.h"
#include "puzzle/stage/setting/QXIngameDataFactory.h"
#include "screens/tutorial/data/QXTutorialCategory.h"
#include "screens/tutorial/data/QXTutorialData.h"
#include "screens/tutorial/data/QXTutorialStartConditionData.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

namespace {

// Leaving the game and coming back: the system and the progress slots go, the
// preference store is read again from disk and the stage is entered anew.
class SavedGameTest : public StagePlayTest {
protected:
    // `whileAway` runs once the game has gone and saved its slots.
    void Reenter(const std::function<void()>& whileAway = {}) {
        m_System.Release();
        QXIngameLocalData::Release();
        // Calling an empty std::function throws, so the default argument has to be tested for.
        if (whileAway) {
            whileAway();
        }
        eng::Prefs::Reload();
        QXIngameLocalData::Initialize();
        // A fatal assertion in a helper leaves only the helper; the calling test carries on after
        // Reenter returns.
        ASSERT_TRUE(m_System.Initialize(&m_Hud, &m_Tutorial, nullptr, &m_Effects, NoPresentation()));
    }

    // A hint, two tiles on the board (one turned) and one move undone.
    void PlayAWhile() {
        GiveHints(2);
        m_System.OnClickHint();
        ASSERT_TRUE(SettleOrEnd());
        const std::vector<Placement> plan = Plan();
        // The first two placements stay on the board and the third is taken back, so the plan must
        // offer three.
        ASSERT_GE(plan.size(), 3u);
        Place(plan[0]);
        Swipe(plan[1].tileId, QXCellRegionType::Board, plan[1].cell);
        m_System.GetPlayerInputController()->RotateBlock(plan[1].tileId);
        ASSERT_TRUE(SettleOrEnd());
        Swipe(plan[2].tileId, QXCellRegionType::Board, plan[2].cell);
        // This takes back the third tile's move, which leaves the second tile's rotation as the
        // newest record in the history. The restore test relies on that when it undoes once more.
        m_System.OnClickUndo();
        ASSERT_TRUE(SettleOrEnd());
        // A finished stage clears its slot, and there would be nothing left to restore.
        ASSERT_FALSE(Ended());
    }

    // One flag per board cell in index order, so equal vectors mean that the same cells are
    // marked.
    std::vector<bool> Hints() {
        std::vector<bool> hints;
        for (int i = 0; i < Board().BoardCellCount(); ++i) {
            hints.push_back(Board().GetBoardCellByIndex(i)->m_IsHint);
        }
        return hints;
    }
    // The order is moves, rotations, hints used and first matched tile, so std::get<1> is the
    // rotation count. A fresh stage gives (0, 0, 0, -1).
    std::tuple<int, int, int, int> Counters() {
        return {Info().GetTotalMoveCount(), Info().GetTotalRotateCount(), Info().GetUseHintCount(),
                Info().GetFirstExactlyMatchBlockID()};
    }

    static constexpr int ms_Level = 5;
};

TEST_F(SavedGameTest, AStageLeftHalfWayIsRestoredOnReentryAndCanStillBeUndone) {
    auto setting = EnterStage(QXFieldType::Normal, ms_Level);
    ASSERT_NE(setting, nullptr);
    Start(*setting);
    ASSERT_TRUE(SettleOrEnd());
    PlayAWhile();
    const auto layout = Layout();
    const auto hints = Hints();
    const auto counters = Counters();
    const int history = m_System.GetCommandInfo()->GetCommandCount();
    // The expected time is taken from the slot's record, since that is what the restored process
    // has to start from.
    const int seconds = NormalSlot().GetData().SaveStageData.PlayingTime;
    // With an empty history the later comparison would hold even if no command had been restored.
    ASSERT_GT(history, 0);

    Reenter();
    auto again = EnterStage(QXFieldType::Normal, ms_Level);
    ASSERT_NE(again->StagePlayingData, nullptr) << "the slot's record fits the stage";
    m_System.SetupStage(again.get());
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(Hints(), hints);
    EXPECT_EQ(Counters(), counters);
    EXPECT_EQ(m_System.GetCommandInfo()->GetCommandCount(), history);
    EXPECT_EQ(static_cast<int>(m_System.GetProcess()->GetPlayingTime()), seconds);

    // The restored state is compared before StartGame, so the running game has had no chance to
    // change it.
    m_System.StartGame();
    ASSERT_TRUE(SettleOrEnd());
    m_System.OnClickUndo();
    ASSERT_TRUE(SettleOrEnd());
    EXPECT_EQ(m_System.GetCommandInfo()->GetCommandCount(), history - 1);
    EXPECT_EQ(Info().GetTotalRotateCount(), std::get<1>(counters) - 1)
        << "the newest record was the rotation";
}

TEST_F(SavedGameTest, ADamagedSaveStartsTheStageFresh) {
    auto fresh = EnterStage(QXFieldType::Normal, ms_Level);
    m_System.SetupStage(fresh.get());
    // This layout, taken before any move, is what each damaged record has to lead back to.
    const auto freshLayout = Layout();
    Start(*fresh);
    ASSERT_TRUE(SettleOrEnd());
    PlayAWhile();
    // If play had not changed the layout, a restored stage and a fresh one would look the same
    // below.
    ASSERT_NE(Layout(), freshLayout);

    // Key and text are copied because Reenter releases the slot and the loop overwrites the stored
    // value.
    const std::string key = NormalSlot().GetKey();
    const std::string saved = eng::Prefs::GetString(key);
    ASSERT_FALSE(saved.empty());
    // The four texts fail in different ways: a real record cut in half, an array left open where
    // an object belongs, bytes that are no JSON, and well-formed JSON with an array at its root.
    for (const std::string& damaged :
         {saved.substr(0, saved.size() / 2), std::string("{\"SaveStageData\":[1,2"),
          std::string("\x01\xff garbage"), std::string("[]")}) {
        // The damaged text goes in after the slots have been released, so it replaces whatever
        // they wrote on the way out. Save is needed because Reenter then reads the store from disk
        // again.
        Reenter([&] {
            eng::Prefs::SetString(key, damaged);
            eng::Prefs::Save();
        });
        auto again = EnterStage(QXFieldType::Normal, ms_Level);
        EXPECT_EQ(again->StagePlayingData, nullptr);
        m_System.SetupStage(again.get());
        EXPECT_EQ(Layout(), freshLayout);
        EXPECT_EQ(Counters(), std::make_tuple(0, 0, 0, -1));
        EXPECT_EQ(m_System.GetCommandInfo()->GetCommandCount(), 0);
    }
}

TEST_F(SavedGameTest, AClearedStageIsNeverRestored) {
    auto setting = EnterStage(QXFieldType::Normal, 1);
    Start(*setting);
    ASSERT_TRUE(SettleOrEnd());
    for (const Placement& placement : Plan()) {
        Place(placement);
    }
    // Without a real ending the check on the empty record would say nothing about cleared stages.
    ASSERT_TRUE(Ended());
    Reenter();
    EXPECT_EQ(EnterStage(QXFieldType::Normal, 1)->StagePlayingData, nullptr);
}

} // namespace

namespace {

// A tutorial that starts with one stage of the data set.
class TutorialStartTest : public SavedGameTest {
protected:
    // The data-set category goes back first: m_Tutorials dies with this fixture, and the singleton
    // must not keep pointing at it.
    void TearDown() override {
        Module::SGT<QXTutorialCategory>::Set(m_DataSetTutorials);
        SavedGameTest::TearDown();
    }
    // Replaces the whole tutorial category by a list with a single entry, then has the user data
    // set up its tutorials from it. Call it once per test: a second call would remember the
    // replacement as the data-set category, and TearDown would put that back.
    void StartTutorialOn(uint32_t stageMapUID) {
        m_DataSetTutorials = Module::SGT<QXTutorialCategory>::Instance();
        auto tutorial = std::make_unique<QXTutorialData>();
        tutorial->UID = 900;
        tutorial->StartConditionData = std::make_unique<QXTutorialStartConditionData>();
        tutorial->StartConditionData->TutorialStartConditionType =
            QXTutorialStartConditionType::IngameStageStart;
        tutorial->StartConditionData->Value1 = stageMapUID;
        m_Tutorials.Datas.push_back(std::move(tutorial));
        Module::SGT<QXTutorialCategory>::Set(&m_Tutorials);
        Module::SGT<QXUserDataManager>::Instance()->SetupTutorials();
    }
    // Sets the stage up again for the given width and leaves both screen and board that way, so a
    // following Layout() belongs to the last width asked for.
    int SpaceWidthAt(int screenWidth, QXIngameSettingData& setting) {
        eng::Screen::SetSize(screenWidth, 1280);
        m_System.SetupStage(&setting);
        return Board().m_SpaceWidth;
    }

    QXTutorialCategory m_Tutorials;
    QXTutorialCategory* m_DataSetTutorials = nullptr;
};

TEST_F(TutorialStartTest, ATutorialStageIsLaidOutForTheDesignScreen) {
    auto setting = EnterStage(QXFieldType::Normal, ms_Level);
    const int design = SpaceWidthAt(720, *setting);
    const int wide = SpaceWidthAt(800, *setting);
    // The two widths must differ, or the tutorial layout could not be told from the ordinary one.
    ASSERT_NE(wide, design);
    const auto wideLayout = Layout();
    StartTutorialOn(setting->StageMapInfo->StageMapUID);
    EXPECT_EQ(SpaceWidthAt(800, *setting), design);
    EXPECT_NE(Layout(), wideLayout);
}

TEST_F(TutorialStartTest, ATutorialStageIgnoresTheSavedGame) {
    auto setting = EnterStage(QXFieldType::Normal, ms_Level);
    Start(*setting);
    ASSERT_TRUE(SettleOrEnd());
    PlayAWhile();
    StartTutorialOn(setting->StageMapInfo->StageMapUID);
    m_System.SetupStage(setting.get());
    const auto fresh = Layout();

    Reenter();
    auto again = EnterStage(QXFieldType::Normal, ms_Level);
    // The record is still attached to the setting, so it is SetupStage that passes over it when a
    // tutorial starts on the stage.
    ASSERT_NE(again->StagePlayingData, nullptr);
    m_System.SetupStage(again.get());
    EXPECT_EQ(Layout(), fresh);
    EXPECT_EQ(Info().GetTotalMoveCount(), 0);
    EXPECT_EQ(m_System.GetCommandInfo()->GetCommandCount(), 0);
}

} // namespace
