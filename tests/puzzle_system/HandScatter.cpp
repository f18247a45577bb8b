/*
 * Shuffles candidate anchors with a seeded generator, then deals them out greedily to the tiles
 * from the last to the first.
 */
#include "HandScatter.h"

#include "puzzle/random/QXRandom.h"

#include <cstdlib>
#include <utility>

std::vector<QXCoordinate> HandScatter::Place(std::vector<QXCoordinate> candidates, int tileCount,
                                             int footprint, int seed) {
    QXRandom random;
    random.SetSeed(seed);
    const int n = static_cast<int>(candidates.size());
    // Every draw moves the generator on, so the count of 2 * n swaps is part of the result.
    for (int k = 0; k < 2 * n; ++k) {
        const int i = random.Range(0, n);
        const int j = random.Range(0, n);
        std::swap(candidates[static_cast<std::size_t>(i)], candidates[static_cast<std::size_t>(j)]);
    }
    // A negative x marks a tile without a place; it is skipped in the cover test and stays when
    // candidates run out.
    std::vector<QXCoordinate> placed(static_cast<std::size_t>(tileCount), QXCoordinate{-1, -1});
    std::size_t front = 0;
    for (int tile = tileCount - 1; tile >= 0; --tile) {
        while (front < candidates.size()) {
            const QXCoordinate c = candidates[front++];
            bool covered = false;
            for (const QXCoordinate& p : placed) {
                // With footprint 3, anchors 2 apart on both axes overlap; 3 apart on either axis
                // do not.
                covered = covered ||
                          (p.x >= 0 && std::abs(p.x - c.x) < footprint && std::abs(p.y - c.y) < footprint);
            }
            if (!covered) {
                placed[static_cast<std::size_t>(tile)] = c;
                break;
            }
        }
    }
    return placed;
}
