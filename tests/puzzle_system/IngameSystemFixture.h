#pragma once

#include "DataSetStages.h"

#include "app/messages/MsgType.h"
#include "app/messages/QXMessageDelivery.h"
#include "app/messages/QXMessageReceiver.h"
#include "app/messages/packets/QXMsgEndIngameStage.h"
#include "app/messages/packets/QXMsgStartStageImmediate.h"
#include "app/scene/QXSceneFramework_InGame.h"
#include "app/single/SGT.h"
#include "engine/core/Frame.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "ingame_view/effect/QXUIEffectFactory.h"
#include "ingame_view/hud/QXUIIngameMain.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "puzzle/block/QXIngameBlockProcess.h"
#include "puzzle/board/QX3MBoard.h"
#include "puzzle/command/QXExecuteCommandInfo.h"
#include "puzzle/command/QXInputCommandProcess.h"
#include "puzzle/command/QXPlayerInputController.h"
#include "puzzle/match/QXInGameUtil.h"
#include "puzzle/process/QXIngameProcess.h"
#include "puzzle/process/QXIngameProcessor.h"
#include "puzzle/process/QXIngameProcessorType.h"
#include "puzzle/render/process/QXIngameRenderProcess.h"
#include "puzzle/save/QXIngameInfoData.h"
#include "puzzle/save/QXIngameLocalData.h"
#include "puzzle/system/QXIngameSystem.h"
#include "screens/tutorial/QXTutorialSystem.h"
#include "tests/platform_analytics/RecordingAnalytics.h"
#include "tests/puzzle_system/StageRun.h"
#include "tests/support/TempDataDir.h"
#include "ui/screen/QXSafeRect.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

// Keeps the start and end packets the in-game scene would act on.
class StageMessageRecorder : public QXMessageReceiver {
public:
    void OnMessageProc(const QXMessagePacket& packet) override {
        // The id fixes the packet's class.
        if (packet.MessageID == QXMessagePack::ToId(QXMessagePack::MsgType::StartStageImmediate)) {
            m_Starts.push_back(static_cast<const QXMessagePack::QXMsgStartStageImmediate&>(packet));
        } else if (packet.MessageID == QXMessagePack::ToId(QXMessagePack::MsgType::EndIngameStage)) {
            m_Ends.push_back(static_cast<const QXMessagePack::QXMsgEndIngameStage&>(packet).endType);
        }
    }
    std::vector<QXMessagePack::QXMsgStartStageImmediate> m_Starts;
    std::vector<QXMessagePack::QXMsgEndIngameStage::EndType> m_Ends;
};

// A HUD without views that keeps what the stage clear asks of it.
class RecordingHud : public QXUIIngameMain {
public:
    void PlayTileMoveObjectDirect(QXTilePathPropInfo* pathInfo) override { m_WalkerPaths = pathInfo; }
    void SetActiveMenuButton(bool active) override { m_MenuShown = active; }
    QXTilePathPropInfo* m_WalkerPaths = nullptr;
    bool m_MenuShown = true;
};

class CountingEffects : public QXUIEffectFactory {
public:
    bool ShowFireworks(glm::vec2) override {
        ++m_Fireworks;
        return true;
    }
    int m_Fireworks = 0;
};

// The in-game system as the in-game scene runs it, on the real data set, with
// a real save store, account, message bus and progress slots, a HUD and a
// tutorial system without views, and analytics kept in a list. A frame is one
// sixtieth of a second.
class IngameSystemTest : public TempDataDirTest {
protected:
    using Type = QXIngameProcessorType;
    using Slot = QXIngameLocalData::LocalData_StageInfo;

    static void SetUpTestSuite() { DataSetStages::Load(); }
    static void TearDownTestSuite() { DataSetStages::Unload(); }

    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::Time::Reset();
        eng::Screen::SetSize(720, 1280);
        QXSafeRect::BannerOffset = 0;
        DataSetStages::EnsureProperties();
        QXKey::SetLocalFileKey(0);
        m_Db.Initialize();
        m_Db.Load();
        Module::SGT<QXLocalDB>::Set(&m_Db);
        Module::SGT<QXUserDataManager>::Create()->Initialize();
        RecordingAnalytics::Install(&m_Calls);
        Module::SGT<QXMessageDelivery>::Create()->Initialize();
        m_Messages.RegistReceiver(static_cast<int>(QXMessagePack::MsgType::StartStageImmediate));
        m_Messages.RegistReceiver(static_cast<int>(QXMessagePack::MsgType::EndIngameStage));
        QXIngameLocalData::Initialize();
        m_Tutorial.Initialize(nullptr);
        ASSERT_TRUE(m_System.Initialize(&m_Hud, &m_Tutorial, nullptr, &m_Effects, NoPresentation()));
    }

    void TearDown() override {
        m_System.Release();
        m_Tutorial.Release();
        QXIngameLocalData::Release();
        m_Messages.UnregistReceiver(static_cast<int>(QXMessagePack::MsgType::StartStageImmediate));
        m_Messages.UnregistReceiver(static_cast<int>(QXMessagePack::MsgType::EndIngameStage));
        Module::SGT<QXMessageDelivery>::Destroy();
        QXAnalytics::Release();
        Module::SGT<QXUserDataManager>::Clear();
        Module::SGT<QXLocalDB>::Clear();
        eng::World::Get().Reset();
        eng::Screen::Reset();
        eng::Time::Reset();
        TempDataDirTest::TearDown();
    }

    // Presentation runs as in the game unless a test asks for none.
    virtual bool NoPresentation() const { return false; }

    // The setting data as the in-game scene's stage load leaves it.
    std::unique_ptr<QXIngameSettingData> EnterStage(QXFieldType type, int level) {
        auto setting = DataSetStages::Setting(type, level);
        if (setting) {
            QXSceneFramework_InGame::AttachSavedProgress(*setting);
        }
        return setting;
    }

    void Start(QXIngameSettingData& setting) {
        eng::Time::SetTimeScale(1.0);
        m_System.SetupStage(&setting);
        m_System.ClearTutorialFocus();
        m_System.EnableTutorialUpdate();
        m_System.StartGame();
    }

    // One engine frame (the render processors' tasks run in it), then as the
    // root framework and the scene do it: the message bus, then the stage.
    void Frame(double seconds = 1.0 / 60.0) {
        eng::Frame::Step(seconds);
        Module::SGT<QXMessageDelivery>::Instance()->Update();
        m_System.Update();
    }
    // Frames until the stage waits for the player or has ended; false when
    // that takes longer than a minute of play.
    bool SettleOrEnd() {
        const auto waitingOrEnded = [this] {
            return IsStageWaiting(m_System) || m_System.GetCurrentProcessorType() == Type::None;
        };
        return FramesUntil(waitingOrEnded, [this] { Frame(); }) >= 0;
    }

    QX3MBoard& Board() { return *m_System.GetBoard(); }
    QXIngameInfoData& Info() { return *m_System.GetInfoData(); }
    static QXAccountData& Account() {
        return *Module::SGT<QXUserDataManager>::Instance()->Get<QXAccountData>();
    }
    Slot& NormalSlot() {
        return *QXIngameLocalData::GetLocalData<Slot>(QXIngameLocalData::LocalDataType::NormalStageInfo);
    }
    void GiveHints(int count) {
        m_Db.Account().m_HintCount = count;
        Account().SetHintCount(count);
    }

    // Kind, rotation, region, cell, move and rotate counts of every tile.
    std::vector<std::tuple<int, int, int, int, int, int, int>> Layout() {
        std::vector<std::tuple<int, int, int, int, int, int, int>> tiles;
        for (int i = 0; i < Board().BlockCount(); ++i) {
            const QX3MBlock& t = *Board().GetBlockByIndex(i);
            tiles.emplace_back(static_cast<int>(t.m_Kind), static_cast<int>(t.m_Rotation),
                               static_cast<int>(t.m_Region), t.m_Cell.x, t.m_Cell.y, t.m_MoveCount,
                               t.m_RotateCount);
        }
        return tiles;
    }

    std::vector<std::string> EventNames() const { return LoggedEventNames(m_Calls); }

    QXLocalDB m_Db;
    std::vector<RecordedCall> m_Calls;
    StageMessageRecorder m_Messages;
    RecordingHud m_Hud;
    CountingEffects m_Effects;
    QXTutorialSystem m_Tutorial;
    QXIngameSystem m_System;
};
