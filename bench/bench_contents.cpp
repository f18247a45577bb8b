// One contents event from the sender through the processor and the receiver to
// the caller's callback, with the save marked dirty and the account data updated.
#include "app/single/SGT.h"
#include "engine/io/Paths.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"
#include "meta/user/QXUserDataManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Sets up a local database and the user data manager in a scratch folder, then sends the same
// daily stage event in every iteration.
void BM_ContentsEventRoundTrip(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vorla-bench-contents-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    eng::Paths::SetPersistentDataDir(folder);
    QXKey::SetLocalFileKey(0);
    QXLocalDB db;
    db.Initialize();
    db.Account().m_UserID = "guest1";
    // The database is a local object, so its singleton entry must be cleared before this function
    // returns.
    Module::SGT<QXLocalDB>::Set(&db);
    Module::SGT<QXUserDataManager>::Create()->Initialize();

    int answers = 0;
    for (auto _ : state) {
        // The callback counts successful answers only. No frame is stepped in the loop, so an
        // answer has to arrive within the call to be part of the measured time.
        QXContentsEventSender::EnterDailyStage(
            1, [&](const QXContentsEventData& response) { answers += response.IsSuccess ? 1 : 0; });
        benchmark::DoNotOptimize(answers);
    }
    // Proves that the round trip took place: 1000 iterations must leave answers at exactly 1000
    // and the account marked dirty.
    if (!db.IsAccountDirty() || answers != static_cast<int>(state.iterations())) {
        state.SkipWithError("the event was not answered");
    }

    Module::SGT<QXUserDataManager>::Clear();
    Module::SGT<QXLocalDB>::Clear();
    eng::Paths::SetPersistentDataDir({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_ContentsEventRoundTrip);

} // namespace
