#pragma once

#include "puzzle/random/QXSubtractiveGenerator.h"

#include <optional>

// The seeded generator of a stage: the layout and the scatter are drawn from it,
// and its seed goes into the progress record, so a seed replays the same stage.
class QXRandom {
public:
    bool Initialize() { return true; }
    void Release();

    // A seed of 0 asks for a fresh one taken from the clock (0 ... 65535); the seed
    // actually used is what GetSeed reports and what a progress record stores.
    void SetSeed(int seed);
    int GetSeed() const { return m_Seed; }

    // Without a seeded generator (before SetSeed, after Release) every draw is 0
    // and Range gives its lower bound: a caller error stays harmless and repeatable.
    int NextInt();
    int Range(int min, int max);
    float RangeFloat(float max);

private:
    static int SeedFromClock();

    int m_Seed = 0;
    std::optional<QXSubtractiveGenerator> m_Generator;
};
