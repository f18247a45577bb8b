/*
 * Sends a delayed packet, switches scenes before it falls due and checks that it reaches the
 * receiver of the new scene. The receivers are components built by the scene load, which register
 * as they wake and add their label to a shared log when called.
 */
#include "app/messages/QXMessage.h"
#include "app/messages/QXMessageDelivery.h"
#include "app/messages/QXMessageReceiver.h"
#include "app/single/SGT.h"
#include "engine/io/Paths.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "tests/app_support/AppTest.h"

#include <string>

namespace {

// Global because the engine creates the receivers, so a test can't hand them a string of its own.
std::string g_Log;

class EndPacket final : public QXMessagePacket {
public:
    EndPacket() : QXMessagePacket(QXMessagePack::MsgType::EndIngameStage) {}
};

// A screen that registers when it wakes and never unregisters, so a scene
// load destroys it while it is still listed.
class SceneReceiver : public eng::Component, public QXMessageReceiver {
public:
    void Describe(eng::Fields& fields) override { fields("m_Label", m_Label); }
    void Awake() override { RegistReceiver(QXMessagePack::ToId(QXMessagePack::MsgType::EndIngameStage)); }
    void OnMessageProc(const QXMessagePacket& /*packet*/) override { g_Log += m_Label + " "; }

private:
    std::string m_Label;
};

class SceneSwitchTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Comes before the first scene load, which finds component types by their registered
        // names.
        eng::ComponentRegistry::Register<SceneReceiver>("SceneReceiver");
        g_Log.clear();
        m_OldAssets = eng::Paths::AssetsDir();
        eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/assets");
        Module::SGT<QXMessageDelivery>::Create()->Initialize();
    }
    void TearDown() override {
        Module::SGT<QXMessageDelivery>::Destroy();
        eng::Paths::SetAssetsDir(m_OldAssets);
        AppTest::TearDown();
    }
    std::filesystem::path m_OldAssets;
};

TEST_F(SceneSwitchTest, QueuedPacketReachesWhoeverIsRegisteredAfterTheSwitch) {
    ASSERT_TRUE(eng::Scenes::Load("First"));
    QXMessage::Send(std::make_shared<EndPacket>(), 0.5f);
    ASSERT_TRUE(eng::Scenes::Load("Second"));
    // The 0.5 s delay is over after two frames of 0.25 s; the third would reveal a second
    // delivery.
    for (int i = 0; i < 3; ++i) {
        Step();
        Module::SGT<QXMessageDelivery>::Instance()->Update();
    }
    // The receiver of the first scene left the list when it was destroyed, so the delivery doesn't
    // call it.
    EXPECT_EQ(g_Log, "second ");
}

} // namespace
