/*
 * Drives the in-game state machine frame by frame, from the start of a stage to what follows its
 * result, and checks the states it passes, the saved progress and the account. The fixture puts
 * recorders in place of popups and ads and subscribes a log to the stage messages, so a test acts,
 * steps frames and then compares what was recorded. An ad or a hide clip finishes on a later
 * engine frame, so such frames must be stepped before FlushMessages, and the message log is read
 * after it.
 */
#include "app/input/QXInputLocker.h"
#include "app/messages/QXMessageDelivery.h"
#include "app/messages/QXMessageReceiver.h"
#include "app/messages/packets/QXMsgEndIngameStage.h"
#include "app/messages/packets/QXMsgStartStageImmediate.h"
#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "meta/contents/QXContentsEventReceiver.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearNormalStage.h"
#include "platform/ads/QXIntersAdsType.h"
#include "platform/device/QXOnlineChecker.h"
#include "puzzle/process/QXIngameProcessor_StartGame.h"
#include "screens/popup/QXPopup_LevelClear.h"
#include "screens/popup/QXPopup_NewBlockIndicator.h"
#include "tests/platform_ads/RecordingAds.h"
#include "tests/puzzle_command/PresentedStageFixture.h"
#include "tests/screens_popup/RecordingPopups.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

using Region = QXCellRegionType;
using EndType = QXMessagePack::QXMsgEndIngameStage::EndType;
using LevelClear = QXPopup_LevelClear::Data;

// The stage-end and stage-start messages, as the in-game scene would get them.
class MessageLog : public QXMessageReceiver {
public:
    void OnMessageProc(const QXMessagePacket& packet) override {
        // The id fixes the packet's class.
        if (packet.MessageID == QXMessagePack::ToId(QXMessagePack::MsgType::EndIngameStage)) {
            const auto& end = static_cast<const QXMessagePack::QXMsgEndIngameStage&>(packet);
            m_Log.push_back("end " + std::to_string(static_cast<int>(end.endType)));
        } else if (packet.MessageID == QXMessagePack::ToId(QXMessagePack::MsgType::StartStageImmediate)) {
            const auto& start = static_cast<const QXMessagePack::QXMsgStartStageImmediate&>(packet);
            // Each set flag adds its word in this fixed order; show and cache without tutorial
            // give "start show cache", the text the tests compare with.
            m_Log.push_back(std::string("start") + (start.IsPlayShowAnimation ? " show" : "") +
                            (start.IsObjectCache ? " cache" : "") +
                            (start.IsClearTutorial ? " tutorial" : ""));
        }
    }
    std::vector<std::string> m_Log;
};

// The play time from the last reported clear. It outlives each test because the listener is a free
// function; -1 means that none has been reported since SetUp.
float ms_ClearedPlayingTime = -1.0f;
void OnClearNormalStage(const QXContentsEventData& response) {
    ms_ClearedPlayingTime =
        static_cast<const QXContentsEventData_Res_ClearNormalStage&>(response).PlayingTimeSec;
}

// What SetUp installs is taken down in exactly the reverse order, with the base fixture first up
// and last down, so the recorders and the message delivery live inside the base fixture's
// lifetime.
class StartAndResultTest : public PresentedStageTest {
public:
    void SetUp() override {
        PresentedStageTest::SetUp();
        m_Db.Account().m_UserID = "guest12345";
        Module::SGT<QXMessageDelivery>::Create()->Initialize();
        for (const auto type :
             {QXMessagePack::MsgType::EndIngameStage, QXMessagePack::MsgType::StartStageImmediate}) {
            m_Messages.RegistReceiver(QXMessagePack::ToId(type));
        }
        m_Recorder = std::make_unique<RecordingPopups>(
            std::initializer_list<QXPopupType>{QXPopupType::LevelClear, QXPopupType::NewBlockIndicator});
        QXOnlineChecker::SetForced(true);
        m_Ads = std::make_unique<RecordedAdsService>();
        QXContentsEventReceiver::AddListener(ContentsEventType::ClearNormalStage, OnClearNormalStage);
        ms_ClearedPlayingTime = -1.0f;
    }
    void TearDown() override {
        QXContentsEventReceiver::RemoveListener(ContentsEventType::ClearNormalStage, OnClearNormalStage);
        m_Ads.reset();
        QXOnlineChecker::SetForced(std::nullopt);
        m_Recorder.reset();
        Module::SGT<QXMessageDelivery>::Destroy();
        PresentedStageTest::TearDown();
    }

    // Writes the type and level to both the setting and the stage info, which must agree; the
    // field's UID stays as it was.
    void SetStage(QXFieldType type, int level) {
        m_Setting.FieldType = type;
        m_Setting.FieldLevel = level;
        m_Info.SetFieldInfo(m_Setting.FieldUID, level, type);
    }
    // Frames until the state machine has run out, noting every state it was in.
    std::string PlayOut(int maxFrames = 60) {
        std::string states;
        Type last = Type::None;
        // The frame limit ends the loop if the machine never runs out; the states gathered so far
        // are then returned and no failure is raised here.
        for (int i = 0; i < maxFrames && m_Process->HasProcessor(); ++i) {
            Frame();
            // A state is noted on entry only, so one that lasts many frames adds one digit: 1, 1,
            // 2, 4 gives "124". HasProcessor is asked again because the frame just stepped may
            // have ended the machine.
            if (m_Process->GetCurrentType() != last && m_Process->HasProcessor()) {
                last = m_Process->GetCurrentType();
                states += std::to_string(static_cast<int>(last));
            }
        }
        return states;
    }
    // The five moves that solve the stage, each shown before the next is made.
    void Solve() {
        const std::vector<std::function<void()>> moves = {
            [this] { SwipeToBoard(1, 1); }, [this] { SwipeToBoard(2, 2); },
            [this] { m_Input.RotateBlock(2); }, [this] { m_Input.RotateBlock(2); },
            [this] { m_Input.RotateBlock(2); }};
        for (const auto& move : moves) {
            // A move has to wait until the last one is drawn and the machine is back at InputIdle.
            // No frames follow the fifth move, so the caller must step on to reach the result.
            for (int i = 0; i < 10 && (m_Render.IsBusy() || m_Process->GetCurrentType() != Type::InputIdle);
                 ++i) {
                Frame();
            }
            move();
        }
    }
    // Runs the game to its first wait for input.
    void StartToIdle() {
        m_Process->StartGame();
        for (int i = 0; i < 40 && m_Process->GetCurrentType() != Type::InputIdle; ++i) {
            Frame();
        }
        // A fatal assertion leaves only this helper; the failure is recorded but the calling test
        // runs on.
        ASSERT_EQ(m_Process->GetCurrentType(), Type::InputIdle);
    }
    // The pointers are borrowed from the recorder's list and must not be used after Popups() is
    // cleared. Popups of other kinds, such as the new block indicator, fail the cast and are left
    // out.
    std::vector<LevelClear*> LevelClearPopups() {
        std::vector<LevelClear*> found;
        for (const auto& popup : Popups()) {
            if (auto* clear = dynamic_cast<LevelClear*>(popup.get())) {
                found.push_back(clear);
            }
        }
        return found;
    }
    QXStageSaveData&
    Saved(QXIngameLocalData::LocalDataType type = QXIngameLocalData::LocalDataType::NormalStageInfo) {
        return QXIngameLocalData::GetLocalData<QXIngameLocalData::LocalData_StageInfo>(type)
            ->GetData()
            .SaveStageData;
    }
    void FlushMessages() { Module::SGT<QXMessageDelivery>::Instance()->Flush(); }

    MessageLog m_Messages;
    std::vector<std::shared_ptr<QXPopupData>>& Popups() { return m_Recorder->m_Requests; }
    std::unique_ptr<RecordingPopups> m_Recorder;
    std::unique_ptr<RecordedAdsService> m_Ads;
};

TEST_F(StartAndResultTest, TheStartSequenceWaitsForTheStartClipThenSavesAndWaitsForInput) {
    m_Hud->m_ShowSeconds = 0.35f;
    m_Process->StartGame();
    auto* start = static_cast<QXIngameProcessor_StartGame*>(m_Process->GetProcessor(Type::StartGame));

    Frame();
    EXPECT_EQ(m_Hud->m_ShowClips, 1);
    EXPECT_EQ(start->GetStep(), QXIngameProcessor_StartGame::StartGameStep::StartNewBlockIndicator);
    int heldFrames = 0;
    while (m_Render.IsBusy() && heldFrames < 20) {
        Frame();
        ++heldFrames;
        EXPECT_EQ(start->GetStep(), QXIngameProcessor_StartGame::StartGameStep::StartNewBlockIndicator);
    }
    EXPECT_GE(heldFrames, 3) << "0.35 s of clip at 0.1 s a frame";
    EXPECT_EQ(Saved().StageMapUID, 0u) << "nothing saved before the start sequence is over";

    // From here each frame moves one stage on: the step reaches EndDirect, the processor is done,
    // then the machine changes to InputSetting, with the progress saved by the end of that same
    // frame.
    Frame();
    EXPECT_EQ(start->GetStep(), QXIngameProcessor_StartGame::StartGameStep::EndDirect);
    Frame();
    EXPECT_TRUE(start->IsDone());
    Frame();
    EXPECT_EQ(m_Process->GetCurrentType(), Type::InputSetting);
    EXPECT_EQ(Saved().StageMapUID, 3003u);
    Frame();
    Frame();
    EXPECT_EQ(m_Process->GetCurrentType(), Type::InputIdle);
}

TEST_F(StartAndResultTest, NewTileKindsAreAnnouncedOnceEachInBoardOrder) {
    struct Case {
        const char* name;
        std::vector<int> newTiles;
        std::vector<QXBlockKindType> announced;
    };
    const std::vector<Case> cases = {
        {"no new tile", {}, {}},
        {"two tiles of one kind and one of another",
         {2, 0, 1},
         {QXBlockKindType::T_001, QXBlockKindType::T_002}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Popups().clear();
        // Tile 2 gets kind T_001 so that three flagged tiles hold just two kinds, and the
        // indicator must list two entries, not three.
        Tile(2).m_Kind = QXBlockKindType::T_001;
        for (int id = 0; id < 3; ++id) {
            Tile(id).m_IsNew = false;
        }
        for (int id : c.newTiles) {
            Tile(id).m_IsNew = true;
        }
        StartToIdle();

        if (c.announced.empty()) {
            EXPECT_TRUE(Popups().empty());
            continue;
        }
        ASSERT_EQ(Popups().size(), 1u);
        auto* indicator = dynamic_cast<QXPopup_NewBlockIndicator::Data*>(Popups()[0].get());
        ASSERT_NE(indicator, nullptr);
        ASSERT_EQ(indicator->m_BlockExtInfoList.size(), c.announced.size());
        for (std::size_t i = 0; i < c.announced.size(); ++i) {
            EXPECT_EQ(indicator->m_BlockExtInfoList[i]->Kind, c.announced[i]);
            EXPECT_EQ(indicator->m_BlockExtInfoList[i]->Rotation, QXBlockRotateType::CW_0);
        }
    }
}

TEST_F(StartAndResultTest, ABoardSolvedAtTheStartGoesStraightToTheResult) {
    // Sets up by hand a solved layout, which Solve reaches through moves. Each tile is taken out
    // of its space cell before it is put on the board so that two cells do not hold it at once.
    QXInGameUtil::RemoveTileFromCell(m_Board.GetSpaceCell(0, 0), &Tile(1), m_Board);
    QXInGameUtil::RemoveTileFromCell(m_Board.GetSpaceCell(2, 0), &Tile(2), m_Board);
    QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(1, 0), &Tile(1), m_Board);
    QXInGameUtil::PutTileInCell(m_Board.GetBoardCell(2, 0), &Tile(2), m_Board);
    Tile(2).m_Rotation = QXBlockRotateType::CW_0;

    m_Process->StartGame();
    // Each digit is a state's enum number in order of entry. The run ends in the same 2 and 4 as a
    // stage solved by moves.
    EXPECT_EQ(PlayOut(), "124");

    EXPECT_EQ(LevelClearPopups().size(), 1u);
    EXPECT_EQ(m_Info.GetTotalMoveCount(), 0);
}

TEST_F(StartAndResultTest, TheLastMoveSavesThenClearsTheProgressAndReportsTheClearWithThePlayTime) {
    // Seeded one level and one star below the expected end: clearing level 3 must raise the best
    // level from 2 to 3 and the stars from 6 to 7.
    m_Db.Account().m_BestClearNormalFieldLevel = 2;
    m_Db.Account().m_StarCount = 6;
    m_Hud->m_ShowSeconds = 0.35f;
    StartToIdle();
    const float startedAt = m_Process->GetPlayingTime();
    Solve();
    EXPECT_EQ(m_History.GetCommandCount(), 5);

    EXPECT_EQ(PlayOut(), "24");

    EXPECT_EQ(Saved().StageMapUID, 0u) << "a cleared stage is never restored";
    EXPECT_EQ(m_Db.Account().m_BestClearNormalFieldLevel, 3);
    EXPECT_EQ(AccountData().GetStarCount(), 7);
    EXPECT_GT(startedAt, 0.35f) << "the play time runs through the start clip";
    // The -1 set in SetUp fails this bound too, so the check also proves that the clear event
    // arrived.
    EXPECT_GT(ms_ClearedPlayingTime, startedAt + 0.5f) << "five moves, each shown over frames";
    EXPECT_LE(ms_ClearedPlayingTime, m_Process->GetPlayingTime());
    EXPECT_FALSE(m_Hud->m_MenuShown) << "the clear presentation hides the menu";
    const auto popups = LevelClearPopups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->FieldType, QXFieldType::Normal);
    EXPECT_EQ(popups[0]->ClearFieldLevel, 3);
    EXPECT_EQ(popups[0]->PrevStarCount, 6);
    EXPECT_EQ(popups[0]->CurrStarCount, 7);
    EXPECT_TRUE(popups[0]->IsPossibleNextStage);
}

TEST_F(StartAndResultTest, AHeldResultWaitsFrameByFrameUntilTheHoldIsReleased) {
    StartToIdle();
    // The hold is taken before the last move so that it is already in place when the machine
    // enters ResultGame.
    m_Info.IncreaseResultHold();
    Solve();
    for (int i = 0; i < 10; ++i) {
        Frame();
    }
    EXPECT_EQ(m_Process->GetCurrentType(), Type::ResultGame);
    EXPECT_TRUE(LevelClearPopups().empty());

    // The count is back to zero, so the next frame requests the popup and the one after it ends
    // the machine.
    m_Info.DecreaseResultHold();
    Frame();
    EXPECT_EQ(LevelClearPopups().size(), 1u);
    Frame();
    EXPECT_FALSE(m_Process->HasProcessor());
}

TEST_F(StartAndResultTest, ThePopupsAnswerLeadsOnByStageKind) {
    // The type, level and bestNormal are set before the result runs; possibleNext is what the
    // popup must be told; the last two lists hold what must follow the answer.
    struct Case {
        const char* name;
        QXFieldType type;
        int level;
        int bestNormal;
        QXPopup_LevelClear::ResponseType answer;
        bool possibleNext;
        std::vector<QXIntersAdsType> interstitials;
        std::vector<std::string> messages;
    };
    using Answer = QXPopup_LevelClear::ResponseType;
    // Asking for the next stage when there is none sends the same message as Exit but shows no ad.
    // Normal level 10 has no successor here, and the two hard rows differ only in the best normal
    // level: at 10 the next hard level is open, at 5 it is closed. Neither daily row has a next
    // stage.
    const std::vector<Case> cases = {
        {"normal, exit", QXFieldType::Normal, 3, 2, Answer::Exit, true, {QXIntersAdsType::Etc}, {"end 1"}},
        {"normal, decoration area",
         QXFieldType::Normal,
         3,
         2,
         Answer::MyPark,
         true,
         {QXIntersAdsType::Etc},
         {"end 2"}},
        {"normal, next stage",
         QXFieldType::Normal,
         3,
         2,
         Answer::NextStage,
         true,
         {QXIntersAdsType::Continue},
         {"start show cache"}},
        {"last normal level, next stage",
         QXFieldType::Normal,
         10,
         9,
         Answer::NextStage,
         false,
         {},
         {"end 1"}},
        {"hard with the next level open, next stage",
         QXFieldType::Hard,
         1,
         10,
         Answer::NextStage,
         true,
         {QXIntersAdsType::Continue},
         {"start show cache"}},
        {"hard with the next level closed, next stage",
         QXFieldType::Hard,
         1,
         5,
         Answer::NextStage,
         false,
         {},
         {"end 1"}},
        {"daily, next stage", QXFieldType::Daily, 1, 2, Answer::NextStage, false, {}, {"end 1"}},
        {"daily, decoration area",
         QXFieldType::DailyRandom,
         1,
         2,
         Answer::MyPark,
         false,
         {QXIntersAdsType::Etc},
         {"end 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Db.Account().m_BestClearNormalFieldLevel = c.bestNormal;
        m_Db.Account().m_BestClearHardFieldLevel = 0;
        AccountData().SetBestClearHardFieldLevel(0);
        SetStage(c.type, c.level);
        m_Render.Reset();
        BuildProcess();
        Popups().clear();
        // Starts at 1 so that the outcomes can be told apart: 0 after a Continue ad, still 1 in
        // the other rows.
        m_Db.Account().m_AdsInters_ContinueInterval = 1;
        m_Ads->m_Log.clear();
        m_Messages.m_Log.clear();
        m_Process->ChangeProcessor(Type::ResultGame, nullptr);
        Frame();

        const auto popups = LevelClearPopups();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->IsPossibleNextStage, c.possibleNext);
        // The answer must be in the popup's data before the confirm callback runs, as it decides
        // where to go.
        popups[0]->o_RetuenType = c.answer;
        popups[0]->InvokeConfirm();
        // The ad answers on a later frame, and the way on waits for it.
        eng::Frame::Step(0.1);
        eng::Frame::Step(0.1);
        FlushMessages();

        EXPECT_EQ(m_Ads->m_Interstitial->Count("ShowNow"), c.interstitials.empty() ? 0 : 1);
        // Going on counts the change, and the interstitial shown resets the count.
        const bool counted = c.interstitials == std::vector<QXIntersAdsType>{QXIntersAdsType::Continue};
        EXPECT_EQ(m_Db.Account().m_AdsInters_ContinueInterval, counted ? 0 : 1);
        EXPECT_EQ(m_Messages.m_Log, c.messages);
    }
}

TEST_F(StartAndResultTest, AClearPopupThatCannotOpenEndsTheStageToTheField) {
    // The recorder still notes the request, as the count below shows, but the popup does not open
    // and nothing answers it.
    m_Recorder->m_Opens = false;
    m_Process->ChangeProcessor(Type::ResultGame, nullptr);
    Frame();
    FlushMessages();

    EXPECT_EQ(LevelClearPopups().size(), 1u);
    EXPECT_EQ(m_Messages.m_Log, std::vector<std::string>{"end 1"});
    EXPECT_EQ(m_Ads->m_Interstitial->Count("ShowNow"), 0) << "nothing was answered, so no ad is owed";
    EXPECT_EQ(m_Db.Account().m_AdsInters_ContinueInterval, 0);
}

TEST_F(StartAndResultTest, TheNextStageWaitsForTheHideClipUnderAnInputLock) {
    eng::Object* managerObject = eng::Object::Create("SceneFrameworkManager");
    // These two singletons are set by this test, not by the fixture, so the test also clears them
    // at its end.
    Module::SGT<QXSceneFrameworkManager>::Set(managerObject->AddComponent<QXSceneFrameworkManager>());
    auto* locker = eng::Object::Create("InputLocker")->AddComponent<QXInputLocker>();
    Module::SGT<QXInputLocker>::Set(locker);
    m_Hud->m_HideSeconds = 0.25f;
    m_Db.Account().m_BestClearNormalFieldLevel = 2;
    StartToIdle();
    Solve();
    PlayOut();
    ASSERT_EQ(LevelClearPopups().size(), 1u);

    LevelClearPopups()[0]->o_RetuenType = QXPopup_LevelClear::ResponseType::NextStage;
    LevelClearPopups()[0]->InvokeConfirm();
    // Both checks come before any frame is stepped: the clip and the lock must start inside
    // InvokeConfirm itself.
    EXPECT_EQ(m_Hud->m_HideClips, 1);
    EXPECT_TRUE(locker->IsDirectLocking());
    int lockedFrames = 0;
    // The clip ends in the third frame, since 0.2 s is short of 0.25 s and 0.3 s is past it; the
    // lock may last one frame more.
    while (locker->IsDirectLocking() && lockedFrames < 20) {
        eng::Frame::Step(0.1);
        ++lockedFrames;
    }
    EXPECT_GE(lockedFrames, 3) << "0.25 s of clip, then the end of a frame";
    EXPECT_LE(lockedFrames, 4);
    FlushMessages();
    EXPECT_EQ(m_Messages.m_Log, (std::vector<std::string>{"start show cache"}));

    Module::SGT<QXInputLocker>::Clear();
    Module::SGT<QXSceneFrameworkManager>::Clear();
}

} // namespace
