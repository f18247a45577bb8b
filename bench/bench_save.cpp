// One save of each save file: the plain overwrite that a naive store would do, the
// atomic write the store does (temporary file and rename), and the atomic write
// with a flush to the disk before the rename.
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

enum class WriteMode { PlainOverwrite = 0, Atomic = 1, AtomicDurable = 2, MaxCount = 3 };

// A folder of its own for each benchmark run, removed at its end.
struct BenchFolder {
    BenchFolder() { std::filesystem::create_directories(m_Path); }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    std::filesystem::path m_Path =
        std::filesystem::temp_directory_path() / ("vorla-bench-save-" + std::to_string(::getpid()));
};

void PlainOverwrite(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr) {
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
}

void BM_SaveFile(benchmark::State& state) {
    const BenchFolder folder;
    eng::Paths::SetPersistentDataDir(folder.m_Path);
    QXKey::SetLocalFileKey(918273645);
    QXLocalDB db;
    db.Initialize();
    db.Load();
    db.Account().m_UserID = "guest12345";
    db.Account().m_CreateVersion = "1.0.0";
    db.Account().m_StarCount = 120;
    db.Account().m_BestClearNormalFieldLevel = 60;
    db.Purchase().m_IsVipUser = true;

    const bool account = state.range(0) == 0;
    const auto mode = static_cast<WriteMode>(state.range(1));
    const auto path = account ? QXLocalDB::AccountFilePath() : QXLocalDB::PurchaseFilePath();
    for (auto _ : state) {
        switch (mode) {
        case WriteMode::PlainOverwrite:
            PlainOverwrite(path,
                           account ? QXLocalDB::EncodeSaveData(db.Account(), QXKey::LocalFileKey(), false)
                                   : QXLocalDB::EncodeSaveData(db.Purchase(), QXKey::LocalFileKey(), false));
            break;
        case WriteMode::Atomic:
            account ? db.MarkAccountDirty() : db.MarkPurchaseDirty();
            db.Save();
            break;
        case WriteMode::AtomicDurable:
        case WriteMode::MaxCount:
            eng::Files::WriteAtomic(
                path,
                account ? QXLocalDB::EncodeSaveData(db.Account(), QXKey::LocalFileKey(), false)
                        : QXLocalDB::EncodeSaveData(db.Purchase(), QXKey::LocalFileKey(), false),
                true);
            break;
        }
    }
    state.SetLabel(std::string(account ? "account" : "purchase") +
                   (mode == WriteMode::PlainOverwrite ? " plain overwrite"
                    : mode == WriteMode::Atomic       ? " atomic"
                                                      : " atomic+fsync"));
}

BENCHMARK(BM_SaveFile)->ArgsProduct({{0, 1}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

} // namespace
