/*
 * Measures two app services: message delivery to many receivers, and template loading with and
 * without the cache. The delivery run fills a queue and flushes it within each iteration. The load
 * runs share one template path and the same asset set-up, and differ in whether the template is
 * dropped before each load.
 */
#include "app/messages/QXMessageDelivery.h"
#include "app/messages/QXMessageReceiver.h"
#include "app/resources/QXResourceCache.h"
#include "app/resources/QXResources.h"
#include "engine/core/World.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/templates/ObjectTemplate.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace {

class CountingReceiver final : public QXMessageReceiver {
public:
    // The sum gives each delivery a small visible effect, which the benchmark reads at the end so
    // that the work can't be optimised away.
    void OnMessageProc(const QXMessagePacket& packet) override { m_Sum += packet.MessageID; }
    long long m_Sum = 0;
};

class BenchPacket final : public QXMessagePacket {
public:
    BenchPacket() : QXMessagePacket(1) {}
};

// 10^5 packets queued for one id, then one flush delivers each to 100 receivers.
void BM_DeliverToHundredReceivers(benchmark::State& state) {
    QXMessageDelivery delivery;
    // Sized once and never grown, because delivery is given the addresses of the elements.
    std::vector<CountingReceiver> receivers(100);
    for (CountingReceiver& receiver : receivers) {
        delivery.Regist(1, &receiver);
    }
    // Packets are made ahead of the timed loop and shared by its iterations, so their allocation
    // isn't measured.
    std::vector<std::shared_ptr<const QXMessagePacket>> packets;
    for (int i = 0; i < 100000; ++i) {
        packets.push_back(std::make_shared<BenchPacket>());
    }
    for (auto _ : state) {
        for (const auto& packet : packets) {
            delivery.Send(packet);
        }
        delivery.Flush();
    }
    benchmark::DoNotOptimize(receivers.front().m_Sum);
    // An item is one delivery to one receiver: 100000 packets times 100 receivers make 10 million
    // per iteration.
    state.SetItemsProcessed(state.iterations() * 100000LL * 100LL);
}
BENCHMARK(BM_DeliverToHundredReceivers)->Unit(benchmark::kMillisecond);

constexpr const char* kTemplate = "Prefab/UI/InputLocker";

void UseGameAssets() {
    eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
    QXResources::Initialize();
}

void BM_TemplateLoadCached(benchmark::State& state) {
    UseGameAssets();
    QXResourceCache::Clear();
    // This first load fills the cache outside the timing and catches a missing template before the
    // loop starts.
    if (!QXResourceCache::Load<eng::ObjectTemplate>(kTemplate)) {
        state.SkipWithError("template missing");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(QXResourceCache::Load<eng::ObjectTemplate>(kTemplate));
    }
    QXResourceCache::Clear();
    eng::World::Get().Reset();
}
BENCHMARK(BM_TemplateLoadCached);

// Read and parsed from its file every time: the engine forgets it first.
void BM_TemplateLoadUncached(benchmark::State& state) {
    UseGameAssets();
    for (auto _ : state) {
        // The unload sits inside the loop and is timed with the load. The load goes through
        // QXResources and not through QXResourceCache, which the cached run uses.
        eng::Resources::Unload(kTemplate);
        auto loaded = QXResources::Load<eng::ObjectTemplate>(kTemplate);
        if (!loaded) {
            state.SkipWithError("template missing");
            return;
        }
        benchmark::DoNotOptimize(loaded);
    }
    eng::World::Get().Reset();
}
BENCHMARK(BM_TemplateLoadUncached);

} // namespace
