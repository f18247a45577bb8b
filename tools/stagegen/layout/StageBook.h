#pragma once

#include "tools/stagegen/layout/StagePlan.h"

#include <vector>

namespace stagegen {

// The plans of every stage the game ships, list by list, level 1 first.
class StageBook {
public:
    static std::vector<StagePlan> NormalStages();
    static std::vector<StagePlan> HardStages();
    static std::vector<StagePlan> DailyStages();
    static std::vector<StagePlan> DailyRandomStages();
};

} // namespace stagegen
