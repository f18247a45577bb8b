// One report mail against the loopback SMTP server of the tests (STARTTLS, a
// certificate made at start): the time the main thread spends on it, from the post
// through the frames that watch the worker, and the longest of those frames.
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
#include "tests/support/ScopedEnv.h"
#include "tests/support/TestCertificates.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kKey = "0123456789abcdef";
constexpr const char* kIV = "fedcba9876543210";
constexpr const char* kPassword = "app-password-7";
constexpr const char* kReport = "reports@vorlamere.test";

// The settings folder of one run, removed at its end.
struct BenchSettings {
    BenchSettings() { std::filesystem::create_directories(m_Path / "vorlamere"); }
    ~BenchSettings() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    void Write(const std::filesystem::path& path, const std::string& text) const {
        eng::Files::WriteAtomic(path, text);
        ::chmod(path.c_str(), 0600);
    }
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / ("vorla-bench-mail-" + std::to_string(::getpid()));
    ScopedEnv m_ConfigHome{"XDG_CONFIG_HOME", m_Path.c_str()};
};

void BM_ReportMail(benchmark::State& state) {
    const BenchSettings settings;
    const TestIdentity authority = MakeTestAuthority("Vorlamere Bench Authority");
    const TestIdentity identity = MakeTestServerIdentity(authority, "127.0.0.1", "IP:127.0.0.1");
    WriteCertificatePem(authority, settings.m_Path / "ca.pem");
    LoopbackSmtpServer::Options options;
    options.m_Identity = &identity;
    options.m_User = kReport;
    options.m_Password = kPassword;
    LoopbackSmtpServer server(options);
    settings.Write(QXKey::SettingsFilePath(), nlohmann::json{{"MailKey", kKey}, {"MailIV", kIV}}.dump());
    QXKey::LoadSettings();
    settings.Write(QXMailSettings::FilePath(),
                   nlohmann::json{{"Host", "127.0.0.1"},
                                  {"Port", server.Port()},
                                  {"ReportMailbox", kReport},
                                  {"PurchaseMailbox", "purchases@vorlamere.test"},
                                  {"Password", QXCryptoUtil::Encrypt(kPassword, kKey, kIV)},
                                  {"CaFile", (settings.m_Path / "ca.pem").string()}}
                       .dump());
    eng::World::Get().Reset();
    QXOnlineChecker::SetForced(true);
    eng::Object* object = eng::Object::Create("SceneFrameworkManager");
    Module::SGT<QXSceneFrameworkManager>::Set(object->AddComponent<QXSceneFrameworkManager>());
    const std::string receipt(2000, 'R');

    double longestFrame = 0;
    size_t frames = 0;
    for (auto _ : state) {
        double mainThread = 0;
        const auto post = Clock::now();
        QXMailSender::Post(true, receipt, "Purchase Success");
        mainThread += std::chrono::duration<double>(Clock::now() - post).count();
        do {
            const auto start = Clock::now();
            QXMailSender::Update();
            eng::Frame::Step(1.0 / 60.0);
            const double frame = std::chrono::duration<double>(Clock::now() - start).count();
            mainThread += frame;
            longestFrame = std::max(longestFrame, frame);
            ++frames;
            // The rest of a frame, in which the worker gets on.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        } while (QXMailSender::IsSending());
        state.SetIterationTime(mainThread);
    }
    const std::vector<LoopbackSmtpServer::Session> sessions = server.Sessions();
    const auto delivered =
        std::count_if(sessions.begin(), sessions.end(), [](const auto& s) { return s.m_Delivered; });
    if (delivered != state.iterations()) {
        state.SkipWithError("a mail was not delivered");
    }
    // What the same frames cost without a mail, so the mail's own share shows.
    double emptyFrames = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        const auto start = Clock::now();
        QXMailSender::Update();
        eng::Frame::Step(1.0 / 60.0);
        emptyFrames += std::chrono::duration<double>(Clock::now() - start).count();
    }
    state.counters["empty_frames_us_per_mail"] = emptyFrames * 1e6 / static_cast<double>(state.iterations());
    state.counters["longest_frame_ms"] = longestFrame * 1000;
    state.counters["frames_per_mail"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    QXMailSender::Shutdown();
    Module::SGT<QXSceneFrameworkManager>::Clear();
    eng::World::Get().Reset();
    QXKey::Reset();
}
BENCHMARK(BM_ReportMail)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(40);

} // namespace
