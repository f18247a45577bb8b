/*
 * Holds the two dressings as function-local statics, each built on its first call and then shared
 * by reference.
 */
#include "tools/tileart/art/Dressing.h"

namespace tileart {

const Dressing& Dressing::Normal() {
    static const Dressing normal{"", "#e5795c", "#c85a41", "#4f9e4a", "#66b45c", "#fff4b0", false};
    return normal;
}

const Dressing& Dressing::Other() {
    static const Dressing other{"_B", "#7d9fcb", "#5d7fae", "#f0a3c0", "#f7c3d6", "#ffffff", true};
    return other;
}

} // namespace tileart
