#pragma once

#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "app/single/SGT.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"
#include "meta/crypto/QXCryptoUtil.h"
#include "meta/save/QXKey.h"
#include "platform/device/QXOnlineChecker.h"
#include "platform/mail/QXMailSender.h"
#include "platform/mail/QXMailSettings.h"
#include "tests/support/LoopbackSmtpServer.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/TestCertificates.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>

// A scene framework manager to host the send task, the mail key in the settings
// folder, an authority the client trusts through mail.json, and frames driven as
// the root framework drives them.
class MailTest : public TempDataDirTest {
protected:
    static constexpr const char* kPassword = "app-password-7";
    static constexpr const char* kMailKey = "0123456789abcdef";
    static constexpr const char* kMailIV = "fedcba9876543210";
    static constexpr const char* kReport = "reports@vorlamere.test";
    static constexpr const char* kPurchase = "purchases@vorlamere.test";

    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
        // Reports are kept only online; the test machine's network has no say.
        QXOnlineChecker::SetForced(true);
        eng::Object* object = eng::Object::Create("SceneFrameworkManager");
        Module::SGT<QXSceneFrameworkManager>::Set(object->AddComponent<QXSceneFrameworkManager>());
        WriteFile(QXKey::SettingsFilePath(),
                  nlohmann::json{{"MailKey", kMailKey}, {"MailIV", kMailIV}}.dump());
        ASSERT_TRUE(QXKey::LoadSettings());
        WriteCertificatePem(m_Authority, m_Dir / "ca.pem");
    }

    void TearDown() override {
        QXMailSender::Shutdown();
        QXMailSender::SetOnlineCheck(nullptr);
        QXOnlineChecker::SetForced(std::nullopt);
        Module::SGT<QXSceneFrameworkManager>::Clear();
        eng::World::Get().Reset();
        QXKey::Reset();
        TempDataDirTest::TearDown();
    }

    static void WriteFile(const std::filesystem::path& path, const std::string& text, mode_t mode = 0600) {
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(eng::Files::WriteAtomic(path, text));
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    }

    // mail.json for a server on this port, trusting the test authority.
    nlohmann::json Settings(int port) const {
        return {{"Host", "127.0.0.1"},
                {"Port", port},
                {"ReportMailbox", kReport},
                {"PurchaseMailbox", kPurchase},
                {"Password", QXCryptoUtil::Encrypt(kPassword, kMailKey, kMailIV)},
                {"CaFile", (m_Dir / "ca.pem").string()}};
    }
    void WriteSettings(const nlohmann::json& settings, mode_t mode = 0600) {
        WriteFile(QXMailSettings::FilePath(), settings.dump(), mode);
    }

    LoopbackSmtpServer::Options ServerOptions() const {
        LoopbackSmtpServer::Options options;
        options.m_Identity = &m_ServerIdentity;
        options.m_User = kReport;
        options.m_Password = kPassword;
        return options;
    }

    static void Frame() {
        QXMailSender::Update();
        eng::Frame::Step(1.0 / 60.0);
    }

    // Frames until the send in progress is over, at a pace the worker can keep
    // up with; false when it never ends.
    static bool RunFramesUntilSent() {
        for (int frame = 0; frame < 20000; ++frame) {
            Frame();
            if (!QXMailSender::IsSending()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    bool SomeLogLineHolds(std::string_view text) const {
        for (const std::string& line : m_Log) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TestIdentity m_Authority = MakeTestAuthority("Vorlamere Test Authority");
    TestIdentity m_ServerIdentity = MakeTestServerIdentity(m_Authority, "127.0.0.1", "IP:127.0.0.1");
};
