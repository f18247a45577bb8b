/*
 * Sends reports through QXMailSender to an SMTP server on the loopback address and checks both
 * ends: what the server recorded and what the sender logged. Each test writes settings with the
 * server's port, posts a report and runs frames while a worker does the sending. The server's
 * options then make it misbehave in one chosen way, such as refusing TLS or going silent. Where a
 * test runs several cases with new settings, it shuts the sender down between them so that they
 * are read afresh.
 */
#include "platform/mail/QXMailMessage.h"
#include "platform/system/QXSystemInfo.h"
#include "tests/platform_mail/MailFixture.h"

#include <regex>

namespace {

TEST_F(MailTest, AReportArrivesWithItsHeadersBodyAndRecipients) {
    struct Case {
        bool m_IsPurchase;
        std::string m_Message;
        const char* m_Subject;
        std::vector<std::string> m_Recipients;
    };
    // A receipt runs to thousands of characters on one line, and texts may be in any language.
    const std::string receipt = std::string(3000, 'Q') + "==\nÜbersicht 영수증 ✓";
    // A purchase report goes to two recipients, any other report to the first alone.
    const Case cases[] = {
        {true, receipt, "Purchase Success", {kReport, kPurchase}},
        {false, "IAP Initialize Failed", "bug", {kReport}},
    };
    LoopbackSmtpServer server(ServerOptions());
    WriteSettings(Settings(server.Port()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Subject);
        // One server handles both cases and keeps its past sessions, so the wait below is for one
        // more than there were before.
        const size_t before = server.Sessions().size();
        QXMailSender::Post(c.m_IsPurchase, c.m_Message, c.m_Subject);
        ASSERT_TRUE(RunFramesUntilSent());
        // The sender finishing is not enough: the session must also have ended on the server's
        // side before its record is read.
        ASSERT_TRUE(server.WaitForEndedSessions(before + 1));
        const LoopbackSmtpServer::Session session = server.Sessions().back();
        EXPECT_TRUE(session.m_Tls);
        EXPECT_EQ(session.m_User, kReport);
        EXPECT_EQ(session.m_Password, kPassword);
        EXPECT_EQ(session.m_MailFrom, kReport);
        EXPECT_EQ(session.m_Recipients, c.m_Recipients);
        ASSERT_TRUE(session.m_Delivered);

        const ReceivedMail mail = session.Mail();
        EXPECT_EQ(mail.m_Headers.at("from"), kReport);
        // Builds the expected header from the same list as the envelope recipients, so the two
        // cannot drift apart. Two recipients are joined by a comma and a space.
        std::string to = c.m_Recipients[0];
        for (size_t i = 1; i < c.m_Recipients.size(); ++i) {
            to += ", " + c.m_Recipients[i];
        }
        EXPECT_EQ(mail.m_Headers.at("to"), to);
        EXPECT_EQ(mail.m_Subject, "Vorlamere " + std::string(c.m_Subject));
        EXPECT_EQ(mail.m_Headers.at("content-type"), "text/plain; charset=UTF-8");
        EXPECT_TRUE(
            std::regex_match(mail.m_Headers.at("date"),
                             std::regex(R"([A-Z][a-z]{2}, \d\d [A-Z][a-z]{2} \d{4} \d\d:\d\d:\d\d \+0000)")));
        // 78 characters is the line length the mail format recommends, so longer headers have to
        // be folded.
        for (const std::string& line : mail.m_HeaderLines) {
            EXPECT_LE(line.size(), 78u) << line;
        }

        ASSERT_TRUE(mail.m_Body.has_value());
        // The expected text between the time stamp and the message, with a CRLF before each entry
        // and one at the end.
        const std::string device =
            "\r\nOS : " + QXSystemInfo::GetOperatingSystem() +
            "\r\nDevice : " + QXSystemInfo::GetDeviceModel() +
            "\r\nProcessor : " + QXSystemInfo::GetProcessorType() +
            "\r\nTelephoneRegion : " + QXSystemInfo::GetTelephoneRegion() +
            "\r\nRegion Time Hour : " + std::to_string(QXSystemInfo::RegionTimeHour()) +
            "\r\nRegion : " + QXSystemInfo::GetRegion() +
            "\r\nVersion : " + QXSystemInfo::GetApplicationVersion() + "\r\n";
        std::string message = c.m_Message;
        // Line breaks travel as CRLF in mail, so the "==\n" in the receipt is expected back as
        // "==\r\n".
        message = std::regex_replace(message, std::regex("\n"), "\r\n");
        // The time of sending cannot be known in advance, so only its shape is matched. It must
        // stand at position 0; its length is then cut off and the rest of the body compared
        // exactly.
        const std::regex time(R"(Time\(utc\) : \d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
        std::smatch stamp;
        ASSERT_TRUE(std::regex_search(*mail.m_Body, stamp, time));
        EXPECT_EQ(stamp.position(0), 0);
        EXPECT_EQ(mail.m_Body->substr(stamp.length(0)), device + message);
    }
    EXPECT_FALSE(SomeLogLineHolds(kPassword));
}

TEST_F(MailTest, NoCredentialsLeaveWithoutTlsToATrustedServerOfThatName) {
    // Each of these certificates is wrong in one respect only, so a refusal can be put down to
    // that. This authority is not the fixture's own; the certificate it issues does carry the
    // right address.
    const TestIdentity stranger = MakeTestAuthority("Someone Else");
    const TestIdentity otherIssuer = MakeTestServerIdentity(stranger, "127.0.0.1", "IP:127.0.0.1");
    const TestIdentity otherName =
        MakeTestServerIdentity(m_Authority, "mail.other.test", "DNS:mail.other.test");
    // Both ends of the validity period lie in the past, while name and issuer are right.
    const TestIdentity expired =
        MakeTestServerIdentity(m_Authority, "127.0.0.1", "IP:127.0.0.1", -7200, -3600);
    struct Case {
        const char* m_Name;
        bool m_OfferStartTls;
        bool m_RefuseStartTls;
        const TestIdentity* m_Identity;
    };
    // The first two cases use the good certificate, which leaves the missing encryption as the
    // sole reason to stop.
    const Case cases[] = {
        {"no STARTTLS offered", false, false, &m_ServerIdentity},
        {"STARTTLS refused", true, true, &m_ServerIdentity},
        {"certificate of an unknown authority", true, false, &otherIssuer},
        {"certificate for another name", true, false, &otherName},
        {"expired certificate", true, false, &expired},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        LoopbackSmtpServer::Options options = ServerOptions();
        options.m_OfferStartTls = c.m_OfferStartTls;
        options.m_RefuseStartTls = c.m_RefuseStartTls;
        options.m_Identity = c.m_Identity;
        LoopbackSmtpServer server(options);
        WriteSettings(Settings(server.Port()));
        // Emptied for each case, so that the single line expected below belongs to this send.
        m_Log.clear();
        QXMailSender::Post(true, "receipt", "Purchase Success");
        ASSERT_TRUE(RunFramesUntilSent());
        ASSERT_TRUE(server.WaitForEndedSessions(1));
        const LoopbackSmtpServer::Session session = server.Sessions().at(0);
        // The sender has to give up before it authenticates: no login attempt, no user or
        // password, and no mail data may reach the server.
        EXPECT_FALSE(session.m_SawAuth);
        EXPECT_TRUE(session.m_User.empty() && session.m_Password.empty());
        EXPECT_FALSE(session.m_Delivered);
        EXPECT_TRUE(session.m_Data.empty());
        ASSERT_EQ(m_Log.size(), 1u);
        EXPECT_NE(m_Log[0].find("not sent"), std::string::npos) << m_Log[0];
        EXPECT_FALSE(SomeLogLineHolds(kPassword));
        // The next case reads its own settings.
        QXMailSender::Shutdown();
    }
}

// Here TLS succeeds and the server turns the login down, so the session gets as far as
// authentication and must end there.
TEST_F(MailTest, ARefusedLoginSendsNoMail) {
    LoopbackSmtpServer::Options options = ServerOptions();
    options.m_RefuseLogin = true;
    LoopbackSmtpServer server(options);
    WriteSettings(Settings(server.Port()));
    QXMailSender::Post(false, "IAP Initialize Failed", "bug");
    ASSERT_TRUE(RunFramesUntilSent());
    ASSERT_TRUE(server.WaitForEndedSessions(1));
    const LoopbackSmtpServer::Session session = server.Sessions().at(0);
    EXPECT_TRUE(session.m_Tls);
    EXPECT_TRUE(session.m_SawAuth);
    // After the refusal the sender must not go on without a login, so no MAIL command may appear.
    EXPECT_EQ(std::count(session.m_Commands.begin(), session.m_Commands.end(), "MAIL"), 0);
    EXPECT_FALSE(session.m_Delivered);
    ASSERT_EQ(m_Log.size(), 1u);
    EXPECT_NE(m_Log[0].find("not sent"), std::string::npos) << m_Log[0];
    EXPECT_FALSE(SomeLogLineHolds(kPassword));
}

// The worker waits out the stall; the main thread runs its frames meanwhile, and
// a report posted during it is dropped rather than queued behind it.
TEST_F(MailTest, AStalledServerTimesOutWhileFramesRun) {
    // Covers a server that is silent from the start and one that goes silent once it has the mail
    // data.
    for (const auto stall :
         {LoopbackSmtpServer::Stall::BeforeGreeting, LoopbackSmtpServer::Stall::AfterData}) {
        SCOPED_TRACE(static_cast<int>(stall));
        LoopbackSmtpServer::Options options = ServerOptions();
        options.m_Stall = stall;
        LoopbackSmtpServer server(options);
        nlohmann::json settings = Settings(server.Port());
        // Short enough to keep the test quick, yet long enough for the five frames below to pass
        // while the worker is still waiting.
        settings["ConnectTimeoutSeconds"] = 0.5;
        settings["TimeoutSeconds"] = 1;
        WriteSettings(settings);
        m_Log.clear();

        QXMailSender::Post(true, "receipt", "Purchase Success");
        Frame();
        ASSERT_TRUE(server.WaitForSessions(1));
        // Waits until the data has arrived, so that the frames below run during the later stall
        // and not during the exchange before it.
        if (stall == LoopbackSmtpServer::Stall::AfterData) {
            ASSERT_TRUE(server.WaitForLastSession(
                [](const LoopbackSmtpServer::Session& s) { return !s.m_Data.empty(); }));
        }
        for (int frame = 0; frame < 5; ++frame) {
            Frame();
        }
        EXPECT_TRUE(QXMailSender::IsSending()) << "frames ran while the worker waited";
        QXMailSender::Post(false, "IAP Initialize Failed", "bug");
        Frame();

        ASSERT_TRUE(server.WaitForEndedSessions(1));
        ASSERT_TRUE(RunFramesUntilSent());
        // Further frames give a wrongly queued report the chance to go out; it would show up as a
        // second session.
        for (int frame = 0; frame < 5; ++frame) {
            Frame();
        }
        EXPECT_EQ(server.Sessions().size(), 1u) << "the report posted during the stall is dropped";
        EXPECT_FALSE(server.Sessions()[0].m_Delivered);
        // The timeout is the one thing logged; dropping the second report adds no line of its own.
        ASSERT_EQ(m_Log.size(), 1u);
        EXPECT_NE(m_Log[0].find("timed out"), std::string::npos) << m_Log[0];
        QXMailSender::Shutdown();
    }
}

TEST_F(MailTest, ShutdownEndsASendInProgressAndJoinsTheWorker) {
    LoopbackSmtpServer::Options options = ServerOptions();
    options.m_Stall = LoopbackSmtpServer::Stall::BeforeGreeting;
    LoopbackSmtpServer server(options);
    nlohmann::json settings = Settings(server.Port());
    // Far beyond the test's own time limit: only the shutdown can end this send.
    settings["ConnectTimeoutSeconds"] = 3600;
    settings["TimeoutSeconds"] = 3600;
    WriteSettings(settings);
    QXMailSender::Post(false, "IAP Initialize Failed", "bug");
    Frame();
    ASSERT_TRUE(server.WaitForSessions(1));
    // Confirms that the worker really is waiting, without which the shutdown would have nothing to
    // interrupt.
    ASSERT_TRUE(QXMailSender::IsSending());
    QXMailSender::Shutdown();
    EXPECT_FALSE(QXMailSender::IsSending());
    EXPECT_TRUE(server.WaitForEndedSessions(1)) << "the client hung up";
    // Anything the ended send left for the main thread would run in these frames and could add to
    // the log.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
    }
    EXPECT_TRUE(m_Log.empty()) << "the send task outlived its sender quietly";
}

} // namespace
