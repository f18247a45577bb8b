/*
 * Derives the plans for the four stage lists by arithmetic on the level or day number. Each plan
 * sets the board size, a weighted pool of kinds, the holes and the seeds; LayoutSolver::Solve
 * turns such a plan into a board. The normal list also names the kinds a level has to show, which
 * it takes from the lesson table. Nothing is kept between calls, so the same number gives the same
 * plan.
 */
#include "tools/stagegen/layout/StageBook.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace stagegen {

namespace {

using K = QXBlockKindType;

// Raising this needs a longer table in NormalSize, whose lookup has no other bound than its last
// entry.
constexpr int kNormalCount = 100;
constexpr int kHardCount = 20;
constexpr int kDailyCount = 30;
constexpr int kDailyRandomCount = 10;

// The normal stages bring in one kind at a time, at these levels.
const std::vector<std::pair<int, K>> kLessons = {
    {1, K::T_006},  {3, K::T_002},  {5, K::T_003},  {8, K::T_004},  {11, K::T_005}, {14, K::T_007},
    {17, K::T_008}, {20, K::T_019}, {23, K::T_009}, {26, K::T_012}, {29, K::T_013}, {32, K::T_010},
    {35, K::T_015}, {38, K::T_016}, {41, K::T_014}, {44, K::T_017}, {47, K::T_011}, {50, K::T_018},
    {53, K::T_020}, {56, K::T_021}, {59, K::T_022}, {62, K::T_024}, {65, K::T_023},
};

const std::vector<K> kRoadKinds = {K::T_002, K::T_003, K::T_004, K::T_005, K::T_006};
const std::vector<K> kCastleKinds = {K::T_007, K::T_008, K::T_009, K::T_010, K::T_011, K::T_012, K::T_013,
                                     K::T_014, K::T_015, K::T_016, K::T_017, K::T_018, K::T_019};
const std::vector<K> kPondKinds = {K::T_020, K::T_021, K::T_022, K::T_023, K::T_024};

std::pair<int, int> NormalSize(int level) {
    // The last level of each board size.
    const int lastLevel[] = {2, 7, 13, 22, 35, 50, 65, 80, 92, 100};
    const std::pair<int, int> sizes[] = {{2, 2}, {3, 2}, {3, 3}, {4, 3}, {4, 4},
                                         {5, 4}, {5, 5}, {6, 5}, {6, 6}, {7, 6}};
    size_t at = 0;
    // Level 14 passes 2, 7 and 13 and stops at 22, the fourth entry, which gives a 4 x 3 board.
    // Both arrays must keep the same length and order.
    while (level > lastLevel[at]) {
        ++at;
    }
    return sizes[at];
}

// Kinds known by a level, with the one just taught drawn most and meadows least.
std::vector<KindWeight> NormalPool(int level, std::vector<K>& teaches) {
    std::vector<KindWeight> pool = {{K::T_001, 1}};
    // Stops at the first lesson above the level, so the lessons must stay sorted by level.
    for (size_t i = 0; i < kLessons.size() && kLessons[i].first <= level; ++i) {
        const int age = level - kLessons[i].first;
        // At level 8, T_004 is new and weighs 10, T_003 and T_002 (ages 3 and 5) weigh 5, and
        // T_006 (age 7) weighs 3.
        const int weight = age == 0 ? 10 : age < 6 ? 5 : 3;
        pool.push_back({kLessons[i].second, weight});
        if (age == 0) {
            teaches.push_back(kLessons[i].second);
        }
    }
    // The meadow has no lesson of its own, so level 1 requires it together with T_006.
    if (level == 1) {
        teaches.push_back(K::T_001);
    }
    return pool;
}

std::vector<KindWeight> Weighted(const std::vector<K>& kinds, int weight) {
    std::vector<KindWeight> pool;
    for (const K kind : kinds) {
        pool.push_back({kind, weight});
    }
    return pool;
}

void Append(std::vector<KindWeight>& pool, const std::vector<KindWeight>& more) {
    pool.insert(pool.end(), more.begin(), more.end());
}

} // namespace

std::vector<StagePlan> StageBook::NormalStages() {
    std::vector<StagePlan> plans;
    for (int level = 1; level <= kNormalCount; ++level) {
        StagePlan plan;
        std::tie(plan.Width, plan.Height) = NormalSize(level);
        plan.Pool = NormalPool(level, plan.Teaches);
        const int area = plan.Width * plan.Height;
        // No holes before level 30, then one on every fourth level (32, 36), and from level 60 one
        // or, on multiples of three, two.
        plan.Holes = level < 30 ? 0 : level < 60 ? (level % 4 == 0 ? 1 : 0) : 1 + (level % 3 == 0 ? 1 : 0);
        // Help thins out as the boards grow: a fixed tile shows where the pictures go.
        plan.StaticTiles = level <= 10 ? 1 : level <= 40 ? std::max(1, area / 8) : (level % 5 == 0 ? 1 : 0);
        plan.KeepRotation = level <= 2;
        // Rises by one every twelve levels, from 1 up to 9 at level 97.
        plan.Difficulty = 1 + (level - 1) / 12;
        // Gives 1037 to 4700, clear of the hard list (5053 to 6060) and the daily list (7041 to
        // 8230), and never 0, which has a meaning of its own in DailyRandomStages.
        plan.RandomSeed = 1000 + level * 37;
        plan.LayoutSeed = 0x5EED0000ull + static_cast<uint64_t>(level);
        plans.push_back(std::move(plan));
    }
    return plans;
}

std::vector<StagePlan> StageBook::HardStages() {
    const std::pair<int, int> sizes[] = {{6, 6}, {7, 6}, {7, 7}, {8, 7}};
    std::vector<StagePlan> plans;
    for (int level = 1; level <= kHardCount; ++level) {
        StagePlan plan;
        // Five levels for each size, except that 19 and 20 leave the 8 x 7 group for 8 x 8. The
        // index stays below 4 only while the list has at most 20 levels or the larger ones take
        // the first branch.
        std::tie(plan.Width, plan.Height) = level > 18 ? std::pair{8, 8} : sizes[(level - 1) / 5];
        // No meadows and many look-alike castle pieces: every tile has to be read.
        Append(plan.Pool, Weighted(kRoadKinds, 3));
        Append(plan.Pool, Weighted(kCastleKinds, 4));
        Append(plan.Pool, Weighted(kPondKinds, 1));
        // Cycles through 2, 3 and 1 holes from level 1 on.
        plan.Holes = 1 + level % 3;
        plan.Difficulty = 6 + (level - 1) / 5;
        plan.RandomSeed = 5000 + level * 53;
        plan.LayoutSeed = 0x4A2D0000ull + static_cast<uint64_t>(level);
        plans.push_back(std::move(plan));
    }
    return plans;
}

std::vector<StagePlan> StageBook::DailyStages() {
    std::vector<StagePlan> plans;
    for (int day = 1; day <= kDailyCount; ++day) {
        StagePlan plan;
        // The two offsets make the sides grow in turn, every six days: 4 x 4, 4 x 5 from day 7, 5
        // x 5 from day 13, 5 x 6 from day 19 and 6 x 6 from day 25.
        plan.Width = 4 + (day - 1) / 12;
        plan.Height = 4 + (day + 5) / 12;
        // A theme a day, so that a week of daily stages does not look the same.
        plan.Pool = {{K::T_001, 1}};
        switch (day % 4) {
        case 0:
            Append(plan.Pool, Weighted(kRoadKinds, 4));
            break;
        case 1:
            Append(plan.Pool, Weighted(kCastleKinds, 3));
            // Two plain road kinds give the road edges of the castle kinds more partners to join.
            Append(plan.Pool, Weighted({K::T_006, K::T_002}, 2));
            break;
        case 2:
            // T_023 is the only kind in this pool with castle edges, so it fits only where other
            // T_023 tiles meet those sides.
            Append(plan.Pool, Weighted(kPondKinds, 3));
            Append(plan.Pool, Weighted(kRoadKinds, 2));
            break;
        default:
            Append(plan.Pool, Weighted(kRoadKinds, 2));
            Append(plan.Pool, Weighted(kCastleKinds, 2));
            Append(plan.Pool, Weighted(kPondKinds, 1));
            break;
        }
        plan.Holes = day % 5 == 0 ? 1 : 0;
        plan.StaticTiles = 1;
        plan.Difficulty = 3 + (day - 1) / 8;
        plan.RandomSeed = 7000 + day * 41;
        plan.LayoutSeed = 0xDA110000ull + static_cast<uint64_t>(day);
        plans.push_back(std::move(plan));
    }
    return plans;
}

std::vector<StagePlan> StageBook::DailyRandomStages() {
    std::vector<StagePlan> plans;
    for (int level = 1; level <= kDailyRandomCount; ++level) {
        StagePlan plan;
        // Odd levels are 6 x 5 with one hole, even levels 5 x 5 with none.
        plan.Width = 5 + level % 2;
        plan.Height = 5;
        plan.Pool = {{K::T_001, 1}};
        Append(plan.Pool, Weighted(kRoadKinds, 3));
        Append(plan.Pool, Weighted(kCastleKinds, 2));
        Append(plan.Pool, Weighted(kPondKinds, 2));
        plan.Holes = level % 2;
        plan.Difficulty = 5;
        // Seed 0: the tiles are scattered anew every time the stage is played.
        plan.RandomSeed = 0;
        // The layout seed still depends on the level alone, so only the scatter changes from play
        // to play, not the plan.
        plan.LayoutSeed = 0x7A4D0000ull + static_cast<uint64_t>(level);
        plans.push_back(std::move(plan));
    }
    return plans;
}

} // namespace stagegen
