#include "platform/device/QXOnlineCheck.h"
#include "platform/device/QXOnlineChecker.h"

#include <benchmark/benchmark.h>

namespace {

// One online check as the ads and the store make it: the device's interface
// list read anew.
void BM_IsOnline(benchmark::State& state) {
    QXOnlineChecker::SetForced(std::nullopt);
    for (auto _ : state) {
        benchmark::DoNotOptimize(QXOnlineCheck::IsOnline());
    }
}
BENCHMARK(BM_IsOnline);

} // namespace
