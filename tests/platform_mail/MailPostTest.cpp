/*
 * Posts reports to the mail sender and compares the subjects that a loopback SMTP server took with
 * those expected. Posting and sending are separate steps: Post decides whether a report is kept,
 * and a later frame starts the send, so the tests change the conditions between the two to show
 * which step drops a report.
 */
#include "tests/platform_mail/MailFixture.h"

namespace {

class MailPostTest : public MailTest {
protected:
    // The server has to exist before mail.json is written, since the settings need its port.
    void SetUp() override {
        MailTest::SetUp();
        m_Server.emplace(ServerOptions());
        WriteSettings(Settings(m_Server->Port()));
    }
    // The base teardown shuts the sender down first, so the server outlives any send still under
    // way.
    void TearDown() override {
        MailTest::TearDown();
        m_Server.reset();
    }

    // Every subject the server took, after the frames that send what was posted.
    std::vector<std::string> DeliveredSubjects() {
        // The first run sees out a send in progress. The extra frame and second run do the same
        // for a report that was still waiting behind it.
        EXPECT_TRUE(RunFramesUntilSent());
        Frame();
        EXPECT_TRUE(RunFramesUntilSent());
        std::vector<std::string> subjects;
        for (const LoopbackSmtpServer::Session& session : m_Server->Sessions()) {
            if (session.m_Delivered) {
                subjects.push_back(session.Mail().m_Subject.value_or("?"));
            }
        }
        return subjects;
    }

    std::optional<LoopbackSmtpServer> m_Server;
};

TEST_F(MailPostTest, OneReportWaitsAtATimeAndTheSecondOfAFrameIsDropped) {
    QXMailSender::Post(false, "IAP Initialize Failed", "bug");
    QXMailSender::Post(true, "receipt", "Purchase Success");
    Frame();
    EXPECT_EQ(DeliveredSubjects(), (std::vector<std::string>{"Vorlamere bug"}));

    // The server keeps its sessions for the whole test, so the earlier subject is expected again.
    QXMailSender::Post(true, "receipt", "Purchase Success");
    EXPECT_EQ(DeliveredSubjects(), (std::vector<std::string>{"Vorlamere bug", "Vorlamere Purchase Success"}))
        << "once taken, the slot holds the next report";
}

TEST_F(MailPostTest, AReportPostedOfflineIsDroppedEvenWhenTheDeviceComesBack) {
    bool online = false;
    QXMailSender::SetOnlineCheck([&online] { return online; });
    QXMailSender::Post(false, "IAP Initialize Failed", "bug");
    // The device is back online before the first frame, so an empty result shows that the check is
    // made when posting.
    online = true;
    Frame();
    EXPECT_FALSE(QXMailSender::IsSending());
    EXPECT_TRUE(DeliveredSubjects().empty());

    QXMailSender::Post(false, "IAP Initialize Failed", "bug");
    EXPECT_EQ(DeliveredSubjects(), (std::vector<std::string>{"Vorlamere bug"}));
}

// The manager is put back before the frame runs, so a report that had merely been waiting for it
// would still go out. Its object is looked up first because the singleton is empty after Clear.
TEST_F(MailPostTest, WithoutASceneFrameworkManagerAReportIsDropped) {
    eng::Object* manager = &Module::SGT<QXSceneFrameworkManager>::Instance()->GetObject();
    Module::SGT<QXSceneFrameworkManager>::Clear();
    QXMailSender::Post(false, "IAP Initialize Failed", "bug");
    Module::SGT<QXSceneFrameworkManager>::Set(manager->GetComponent<QXSceneFrameworkManager>());
    Frame();
    EXPECT_FALSE(QXMailSender::IsSending());
    EXPECT_TRUE(DeliveredSubjects().empty());
}

} // namespace
