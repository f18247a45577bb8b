// The main of every benchmark program. The components of each layer are made
// known first, once, as the game program does at start-up.
#include "app/registry/QXGameComponents.h"
#include "engine/platform/EngineComponents.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    eng::EngineComponents::Register();
    QXGameComponents::Register();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
