/*
 * Covers mail.json from its text to its effect on sending. The plain tests give Parse a complete
 * set of values and vary it one key at a time, while the fixture tests write real files and post
 * reports against a listening server that must see no session. Unusable settings are logged once a
 * run, but a password that does not decipher is logged for each report, and the log counts in the
 * two fixture tests keep these rules apart.
 */
#include "tests/platform_mail/MailFixture.h"

namespace {

// A valid file with every key present, the optional ones included. Tests change a copy of it, so a
// refusal comes from the one value they touched.
nlohmann::json Full() {
    return {{"Host", "smtp.vorlamere.test"},
            {"Port", 2525},
            {"ReportMailbox", "reports@vorlamere.test"},
            {"PurchaseMailbox", "purchases@vorlamere.test"},
            {"Password", "c2UmoxA1IZLoJ8dlmVBaKGE="},
            {"CaFile", "/etc/ssl/certs/ca-certificates.crt"},
            {"ConnectTimeoutSeconds", 2.5},
            {"TimeoutSeconds", 12}};
}

TEST(MailSettingsTest, EveryValueIsReadAndTheOptionalOnesDefault) {
    std::string problem;
    const auto full = QXMailSettings::Parse(Full().dump(), problem);
    ASSERT_TRUE(full) << problem;
    EXPECT_EQ(full->m_Host, "smtp.vorlamere.test");
    EXPECT_EQ(full->m_Port, 2525);
    EXPECT_EQ(full->m_ReportMailbox, "reports@vorlamere.test");
    EXPECT_EQ(full->m_PurchaseMailbox, "purchases@vorlamere.test");
    // Parse hands the password on still enciphered; deciphering is left to the time of sending.
    EXPECT_EQ(full->m_Password, "c2UmoxA1IZLoJ8dlmVBaKGE=");
    EXPECT_EQ(full->m_CaFile, "/etc/ssl/certs/ca-certificates.crt");
    // The file gives seconds, fractions allowed, and the parsed values are milliseconds: 2.5
    // becomes 2500.
    EXPECT_EQ(full->m_ConnectTimeoutMs, 2500);
    EXPECT_EQ(full->m_TimeoutMs, 12000);

    nlohmann::json least = Full();
    for (const char* key : {"Port", "CaFile", "ConnectTimeoutSeconds", "TimeoutSeconds"}) {
        least.erase(key);
    }
    // With the four optional keys gone, parsing still succeeds with port 587, no CA file, and
    // timeouts of 10 and 30 seconds.
    const auto defaults = QXMailSettings::Parse(least.dump(), problem);
    ASSERT_TRUE(defaults) << problem;
    EXPECT_EQ(defaults->m_Port, 587);
    EXPECT_EQ(defaults->m_CaFile, "");
    EXPECT_EQ(defaults->m_ConnectTimeoutMs, 10000);
    EXPECT_EQ(defaults->m_TimeoutMs, 30000);
}

TEST(MailSettingsTest, ValuesThatCouldNotWorkOrWouldBreakAHeaderAreRefused) {
    struct Case {
        const char* m_Key;
        nlohmann::json m_Value; // null: the key left out
    };
    // Each entry spoils one key. Numbers written as text, a fractional port, and values just past
    // a range (0 and 65536 for the port, 3601 for the timeout) are refused. Line breaks are
    // refused because they could start a new header or command. The Base64 text with a zero byte
    // needs its length of 9 spelled out, or the string would end at that byte. "Cafile" differs
    // from the real key only in case, so unknown keys are refused rather than ignored.
    const Case cases[] = {
        {"Host", nullptr},
        {"Host", ""},
        {"Host", "smtp.vorlamere.test\r\nRCPT TO:<x@y>"},
        {"Host", "smtp.vorlamere.test/path"},
        {"Host", "user@smtp.vorlamere.test"},
        {"Host", 12},
        {"Port", 0},
        {"Port", 65536},
        {"Port", "587"},
        {"Port", 58.7},
        {"ReportMailbox", nullptr},
        {"ReportMailbox", "reports"},
        {"ReportMailbox", "reports@vorlamere.test\nBcc: all@vorlamere.test"},
        {"ReportMailbox", "Reports <reports@vorlamere.test>"},
        {"PurchaseMailbox", nullptr},
        {"PurchaseMailbox", "a@b, c@d"},
        {"Password", nullptr},
        {"Password", ""},
        {"Password", std::string("c2Vj\0cmV0", 9)},
        {"CaFile", ""},
        {"CaFile", "/etc/ssl/ca.pem\r"},
        {"ConnectTimeoutSeconds", 0},
        {"TimeoutSeconds", -1},
        {"TimeoutSeconds", 3601},
        {"TimeoutSeconds", "30"},
        {"Cafile", "/etc/ssl/ca.pem"},
        {"Extra\nKey", 1},
    };
    for (const Case& c : cases) {
        nlohmann::json settings = Full();
        // A null entry removes the key instead of storing a JSON null, so it tests a missing
        // value.
        if (c.m_Value.is_null()) {
            settings.erase(c.m_Key);
        } else {
            settings[c.m_Key] = c.m_Value;
        }
        SCOPED_TRACE(settings.dump());
        std::string problem;
        EXPECT_FALSE(QXMailSettings::Parse(settings.dump(), problem));
        EXPECT_FALSE(problem.empty());
    }
    // Here the text as a whole is at fault: empty, not JSON, broken JSON, or valid JSON that is
    // not an object.
    for (const char* text : {"", "nonsense", "[]", "\"text\"", "{\"Host\": }"}) {
        std::string problem;
        EXPECT_FALSE(QXMailSettings::Parse(text, problem)) << text;
    }
}

// Without usable settings a report is dropped before anything is sent, with one
// log line for the whole run, however many reports follow.
TEST_F(MailTest, MissingOrRefusedSettingsDropReportsWithOneLineARun) {
    LoopbackSmtpServer server(ServerOptions());
    struct Case {
        const char* m_Name;
        std::string m_Text; // "" for no file
        mode_t m_Mode;
        const char* m_Says;
    };
    // Both texts keep the real server's port and the other working values, so a report that
    // slipped through would reach the server and show up in its sessions.
    nlohmann::json lineBreak = Settings(server.Port());
    lineBreak["Host"] = "127.0.0.1\r\nRSET";
    nlohmann::json newline = Settings(server.Port());
    newline["PurchaseMailbox"] = "purchases@vorlamere.test\nBcc: everyone@vorlamere.test";
    const Case cases[] = {
        {"missing", "", 0600, "missing"},
        {"group can read", Settings(server.Port()).dump(), 0640, "0640"},
        {"others can read", Settings(server.Port()).dump(), 0604, "0604"},
        {"group can write", Settings(server.Port()).dump(), 0620, "0620"},
        {"CR LF in the host", lineBreak.dump(), 0600, "Host"},
        {"LF in a mailbox", newline.dump(), 0600, "PurchaseMailbox"},
        {"not JSON", "{\"Host\": ", 0600, "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Removing the old file gives the "missing" case its empty place and keeps the previous
        // case's file mode from carrying over.
        std::filesystem::remove(QXMailSettings::FilePath());
        if (!c.m_Text.empty()) {
            WriteFile(QXMailSettings::FilePath(), c.m_Text, c.m_Mode);
        }
        m_Log.clear();
        // Two reports but one log line: the second is dropped without a further message, because
        // the refusal is remembered until Shutdown.
        for (int report = 0; report < 2; ++report) {
            QXMailSender::Post(false, "IAP Initialize Failed", "bug");
            Frame();
            EXPECT_FALSE(QXMailSender::IsSending());
        }
        ASSERT_EQ(m_Log.size(), 1u);
        EXPECT_NE(m_Log[0].find("mail.json"), std::string::npos) << m_Log[0];
        EXPECT_NE(m_Log[0].find(c.m_Says), std::string::npos) << m_Log[0];
        EXPECT_FALSE(SomeLogLineHolds(kPassword));
        // A new run reads the settings again.
        QXMailSender::Shutdown();
    }
    EXPECT_TRUE(server.Sessions().empty());
}

// Unlike refused settings, this failure is met anew for each report, so two reports leave two
// lines.
TEST_F(MailTest, APasswordThatDoesNotDecipherDropsEachReportWithOneLine) {
    LoopbackSmtpServer server(ServerOptions());
    struct Case {
        const char* m_Name;
        std::string m_Password;
        bool m_WithMailKey;
    };
    // The enciphered empty password is well formed, yet it is dropped in the same way as one that
    // cannot be deciphered. The case without a mail key must stay last, since nothing in the loop
    // loads the key again after Reset.
    const Case cases[] = {
        {"another key", QXCryptoUtil::Encrypt(kPassword, "0000000000000000", kMailIV), true},
        {"not Base64", "not base64 at all", true},
        {"an empty password", QXCryptoUtil::Encrypt("", kMailKey, kMailIV), true},
        {"no mail key", QXCryptoUtil::Encrypt(kPassword, kMailKey, kMailIV), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        nlohmann::json settings = Settings(server.Port());
        settings["Password"] = c.m_Password;
        WriteSettings(settings);
        if (!c.m_WithMailKey) {
            QXKey::Reset();
        }
        m_Log.clear();
        for (int report = 0; report < 2; ++report) {
            QXMailSender::Post(true, "receipt", "Purchase Success");
            Frame();
            EXPECT_FALSE(QXMailSender::IsSending());
        }
        ASSERT_EQ(m_Log.size(), 2u);
        EXPECT_NE(m_Log[0].find("decipher"), std::string::npos) << m_Log[0];
        // Ends the run so that the next case's mail.json is read instead of the settings already
        // held.
        QXMailSender::Shutdown();
    }
    EXPECT_TRUE(server.Sessions().empty());
}

} // namespace
