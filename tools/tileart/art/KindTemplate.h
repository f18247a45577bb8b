#pragma once

#include "tools/stagegen/kinds/KindTable.h"
#include "tools/tileart/art/Dressing.h"

#include <string>

namespace tileart {

// The object template of a kind's look in a dressing: the picture with its
// shadows, border and pin, the water layer for kinds with water, the corner
// pieces for kinds that take them, and the group the warnings go under.
class KindTemplate {
public:
    static constexpr const char* Atlas = "Atlas/IngameBlock";

    // 1 for T_001 ... 24 for T_024.
    static int LookNumber(const stagegen::KindDesign& design);
    static std::string Name(const stagegen::KindDesign& design, const Dressing& dressing);
    static std::string Write(const stagegen::KindDesign& design, const Dressing& dressing);
};

} // namespace tileart
