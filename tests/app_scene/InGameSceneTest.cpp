// The in-game scene's entry and return rules, met through the scene manager
// with a stand-in field, since the field scene is not part of this folder.
#include "SceneTestSupport.h"

#include "app/messages/packets/QXMsgEndIngameStage.h"
#include "app/messages/packets/QXMsgStartStageImmediate.h"
#include "app/scene/QXSceneFramework_InGame.h"
#include "app/scene/args/QXSceneArgumentData_Ingame.h"
#include "app/scene/args/QXSceneArgumentData_NewField.h"
#include "app/single/SGT.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"

#include <gtest/gtest.h>

namespace {

using EndType = QXMessagePack::QXMsgEndIngameStage::EndType;

class InGameSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The scene reads and writes account data through this singleton, so it has to exist
        // before a scene is entered. TearDown clears it so that the next test starts with a fresh
        // one.
        m_Users = Module::SGT<QXUserDataManager>::Create();
        m_Users->Initialize();
        NewManager();
    }
    // A manager of its own for each case, so that every case leaves a stage.
    void NewManager() {
        // Destroyed at once and not at the end of a frame, so the old manager is gone before a new
        // one of the same name is made.
        if (m_Manager != nullptr) {
            eng::DestroyNow(&m_Manager->GetObject());
        }
        // A field kept from the case before would pass for the answer of the next one, since
        // FieldArgument stops waiting as soon as m_Field is set.
        m_Field.reset();
        m_Manager = eng::Object::Create("SceneFrameworkManager")->AddComponent<QXSceneFrameworkManager>();
        m_Manager->RegisterScene(Type::InField, [this] {
            // Runs when the switch makes its framework. Keeping a share here lets the test read
            // the argument that the field was given.
            m_Field = std::make_shared<TestFramework>(m_Log, FrameworkSetup{"Field", "", {}, 0, true});
            return m_Field;
        });
        InitializeWith(Type::None);
    }
    void TearDown() override {
        // The frameworks go before the user data they work with, and the base class is torn down
        // last because it was set up first.
        m_InGame.reset();
        m_Field.reset();
        m_Users->Release();
        Module::SGT<QXUserDataManager>::Clear();
        SceneTest::TearDown();
    }

    // A scene entered with this setting kind, outside of a load, so that its
    // leaving rules are met without a stage being laid out.
    void EnterWith(QXFieldType type) {
        auto argument = std::make_shared<QXSceneArgumentData_Ingame>();
        argument->IngameSettingData = std::make_shared<QXIngameSettingData>();
        argument->IngameSettingData->FieldType = type;
        argument->IngameSettingData->FieldLevel = 3;
        m_InGame = std::make_shared<QXSceneFramework_InGame>();
        // Has to come before Initialize and any packet: a framework without a manager cannot
        // switch scenes.
        m_InGame->SetManager(m_Manager);
        m_InGame->Initialize(argument);
    }
    void SetBestNormalLevel(int level) { m_Users->Get<QXAccountData>()->SetBestClearNormalFieldLevel(level); }
    // Hands the packet straight to the scene, with no dispatcher between them.
    void Send(EndType end) {
        QXMessagePack::QXMsgEndIngameStage packet;
        packet.endType = end;
        m_InGame->OnMessageProc(packet);
    }
    // The field's argument once the switch has run; null when no switch came.
    const QXSceneArgumentData_NewField* FieldArgument() {
        // Waits 30 frames at most, half a second at 60 per second. A test that expects no switch
        // runs through all of them.
        for (int i = 0; i < 30 && m_Field == nullptr; ++i) {
            Step(1.0 / 60.0);
        }
        // One frame more, so that the field is past its creation when its argument is read.
        Step(1.0 / 60.0);
        // Null also when the field got an argument of another class. The pointer belongs to the
        // field and is good only until NewManager or TearDown lets go of it.
        return m_Field != nullptr
                   ? dynamic_cast<const QXSceneArgumentData_NewField*>(m_Field->m_Argument.get())
                   : nullptr;
    }

    QXUserDataManager* m_Users = nullptr;
    std::shared_ptr<QXSceneFramework_InGame> m_InGame;
    std::shared_ptr<TestFramework> m_Field;
};

TEST_F(InGameSceneTest, LeavingAStageOpensTheFieldContentsOfItsKind) {
    using Contents = QXFieldContentsType;
    using List = LevelselectStageListType;
    struct Case {
        const char* name;
        QXFieldType type;
        EndType end;
        int bestNormalLevel;
        Contents contents;
        List list;
    };
    // The rules behind the table: a daily stage leads Home, a normal or hard one to the level
    // select with its own list. With no normal stage cleared the contents are Home whatever the
    // kind, so a hard stage at level 0 gives Home but keeps the Hard list. MyPark overrides all of
    // this and gives the level select with the Normal list, even at level 0.
    const Case cases[] = {
        {"daily clear", QXFieldType::Daily, EndType::None, 4, Contents::Home, List::Normal},
        {"daily random clear", QXFieldType::DailyRandom, EndType::None, 4, Contents::Home, List::Normal},
        {"hard clear", QXFieldType::Hard, EndType::None, 4, Contents::LevelSelect, List::Hard},
        {"normal clear", QXFieldType::Normal, EndType::None, 4, Contents::LevelSelect, List::Normal},
        {"unknown end", QXFieldType::Hard, EndType::MaxCount, 4, Contents::LevelSelect, List::Hard},
        {"straight to the field", QXFieldType::Normal, EndType::ImmediateField, 4, Contents::LevelSelect,
         List::Normal},
        {"no normal stage cleared", QXFieldType::Hard, EndType::None, 0, Contents::Home, List::Hard},
        {"my park, hard stage", QXFieldType::Hard, EndType::MyPark, 4, Contents::LevelSelect, List::Normal},
        {"my park, nothing cleared", QXFieldType::Daily, EndType::MyPark, 0, Contents::LevelSelect,
         List::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewManager();
        // The user data outlives the manager, so without this a case would inherit the level of
        // the one before.
        SetBestNormalLevel(c.bestNormalLevel);
        EnterWith(c.type);
        Send(c.end);
        const QXSceneArgumentData_NewField* argument = FieldArgument();
        // Stops the whole test, not just this case, because the checks below read through the
        // pointer.
        ASSERT_NE(argument, nullptr);
        EXPECT_FALSE(argument->IsPlayShowAnimation);
        EXPECT_EQ(argument->ShowFieldContentsType, c.contents);
        EXPECT_EQ(argument->LevelSelectStageListType, c.list);
    }
}

TEST_F(InGameSceneTest, EnteringRecordsTheLastPlaceByStageKind) {
    using Last = QXAccountData::LastEnterType;
    // Both daily kinds share one place, and a kind out of range falls back to the normal stage.
    // That last case follows a daily one, so the expected value cannot be a leftover.
    const std::pair<QXFieldType, Last> cases[] = {{QXFieldType::Normal, Last::NormalStage},
                                                  {QXFieldType::Hard, Last::HardStage},
                                                  {QXFieldType::Daily, Last::DailyStage},
                                                  {QXFieldType::DailyRandom, Last::DailyStage},
                                                  {QXFieldType::MaxCount, Last::NormalStage}};
    for (const auto& [type, last] : cases) {
        EnterWith(type);
        EXPECT_EQ(m_Users->Get<QXAccountData>()->GetLastEnterType(), last);
    }
}

TEST_F(InGameSceneTest, APacketOfAnotherClassThanItsIdIsIgnored) {
    EnterWith(QXFieldType::Normal);
    // Built as the bare base, so the id claims a class the packet is not.
    struct Bare : QXMessagePacket {
        using QXMessagePacket::QXMessagePacket;
    };
    for (QXMessagePack::MsgType type :
         {QXMessagePack::MsgType::EndIngameStage, QXMessagePack::MsgType::StartStageImmediate,
          QXMessagePack::MsgType::TutorialFocusBlock, QXMessagePack::MsgType::UpdateCashItemUI}) {
        // The id picks the handler, but the handler must check the class as well. Otherwise it
        // would read fields that this object does not have.
        m_InGame->OnMessageProc(Bare(type));
    }
    // No packet led to the field, and the setting checked next shows that none of them replaced
    // the stage either.
    EXPECT_EQ(FieldArgument(), nullptr);
    EXPECT_EQ(m_InGame->GetSettingData()->FieldType, QXFieldType::Normal);
}

TEST_F(InGameSceneTest, ARestartWithoutSettingDataLeavesForTheField) {
    SetBestNormalLevel(2);
    EnterWith(QXFieldType::Hard);
    // Built with its defaults, the packet carries no setting to start from. The scene then leaves
    // by the same rules as after a clear, which is why a hard stage opens the Hard list.
    m_InGame->OnMessageProc(QXMessagePack::QXMsgStartStageImmediate());
    const QXSceneArgumentData_NewField* argument = FieldArgument();
    ASSERT_NE(argument, nullptr);
    EXPECT_EQ(argument->LevelSelectStageListType, LevelselectStageListType::Hard);
}

// The stage setting is what the scene is entered for; without it the scene
// loads nothing and sends the player back, or stays put while there is no
// field to go to.
TEST_F(InGameSceneTest, AnEntryWithoutSettingDataReturnsToTheField) {
    struct Case {
        const char* name;
        QXSceneArgumentPtr argument;
    };
    // Three ways to arrive without a setting: no argument, an argument of the wrong class, and the
    // right class with its setting left null. A check of only one of them would let the others
    // through.
    const Case cases[] = {
        {"no argument", nullptr},
        {"another scene's argument", std::make_shared<QXSceneArgumentData_NewField>()},
        {"no setting data", std::make_shared<QXSceneArgumentData_Ingame>()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewManager();
        // Goes through the manager this time, because the rule under test belongs to the load and
        // EnterWith bypasses that.
        m_Manager->NextScene(Type::InGame, c.argument, false, LoadingShowType::None, true);
        const QXSceneArgumentData_NewField* argument = FieldArgument();
        ASSERT_NE(argument, nullptr);
        // There is no stage whose kind could pick a level list, so the field opens at Home.
        EXPECT_EQ(argument->ShowFieldContentsType, QXFieldContentsType::Home);
        EXPECT_EQ(m_Manager->CurrentSceneType(), Type::InField);
    }
}

TEST_F(InGameSceneTest, AnEntryWithoutSettingDataAndNoFieldStaysWithoutAStage) {
    // A second manager, on which no field is registered, so the way back used in the test above is
    // closed.
    QXSceneFrameworkManager* manager =
        eng::Object::Create("BareManager")->AddComponent<QXSceneFrameworkManager>();
    manager->Initialize<QXSceneLoadProcess>(Type::InGame, nullptr);
    // One second of frames, enough for the load to end and for a late switch to show itself.
    for (int i = 0; i < 60; ++i) {
        Step(1.0 / 60.0);
    }
    auto* inGame = dynamic_cast<QXSceneFramework_InGame*>(manager->CurrentFramework());
    ASSERT_NE(inGame, nullptr);
    // The load must still finish without a stage, or the manager would wait for this scene for
    // ever.
    EXPECT_TRUE(inGame->IsLoaded());
    EXPECT_EQ(inGame->GetIngameSystem(), nullptr);
    EXPECT_EQ(manager->CurrentSceneType(), Type::InGame);
}

} // namespace
