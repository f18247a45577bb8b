// One cloud copy of the account record on the desktop's game service: the commit
// that makes the record's text and hands it to the service, which writes the
// saved game, and the frame on which the service answers.
#include "app/single/SGT.h"
#include "engine/core/Frame.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"
#include "meta/save/QXLocalDataLogic.h"
#include "platform/gameservice/QXGameCenterLogic.h"
#include "platform/gameservice/QXPlayGameCenterManager.h"
#include "platform/system/QXSystemInfo.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Creates a scratch folder for its lifetime and removes it with its contents afterwards. The path
// is declared last but still has its value when the constructor body uses it, since member
// initialisers run first.
struct BenchFolder {
    BenchFolder() { std::filesystem::create_directories(m_Path); }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / ("vorla-bench-cloud-" + std::to_string(::getpid()));
};

void BM_AccountCloudCopy(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the database and after the data folder
    // setting has been dropped.
    const BenchFolder folder;
    eng::Paths::SetPersistentDataDir(folder.m_Path);
    eng::World::Get().Reset();
    QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Desktop);
    QXLocalDB db;
    db.Initialize();
    db.Load();
    // The singleton is given the address of a local object, so it is cleared below before db goes
    // out of scope.
    Module::SGT<QXLocalDB>::Set(&db);
    Module::SGT<QXPlayGameCenterManager>::Create()->Initialize();
    QXLocalDataLogic::CreateLocalAccount(db, "guest12345", 3);
    QXGameCenterLogic::SignIn(nullptr);
    // Sign-in is answered over later frames; the check that follows needs the account's merge with
    // its cloud copy to be over by then.
    for (int i = 0; i < 3; ++i) {
        eng::Frame::Step(1.0 / 60.0);
    }
    if (db.Account().m_NeedSyncState != QXNeedSyncState::DontSync) {
        state.SkipWithError("the account did not merge its cloud copy, so nothing would be uploaded");
    }
    db.Account().m_StarCount = 120;
    db.Account().m_BestClearNormalFieldLevel = 60;
    for (auto _ : state) {
        // Changes the record before every commit, so each iteration has new text to upload and not
        // a repeat of the last one.
        ++db.Account().m_HintCount;
        QXLocalDataLogic::CommitAccountChange(db);
        eng::Frame::Step(1.0 / 60.0);
    }
    std::string copy;
    // Reads the cloud copy back once timing is over. The callback fills copy by reference, and the
    // frame below gives the service its chance to answer before the comparison.
    QXGameCenterLogic::LoadCloud(QXKey::CloudAccountFileKey(),
                                 [&copy](bool, std::string text) { copy = text; });
    eng::Frame::Step(1.0 / 60.0);
    // Compares the full text, so a commit that never reached the service or stored an older hint
    // count fails the run.
    if (copy != QXLocalDB::ToJson(db.Account())) {
        state.SkipWithError("the cloud copy is not the account");
    }
    // The manager is cleared before the database it was set up after.
    Module::SGT<QXPlayGameCenterManager>::Clear();
    Module::SGT<QXLocalDB>::Clear();
    eng::World::Get().Reset();
    eng::Paths::SetPersistentDataDir({});
}
BENCHMARK(BM_AccountCloudCopy)->Unit(benchmark::kMicrosecond);

} // namespace
