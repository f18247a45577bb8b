#pragma once

#include "engine/anim/AnimationCurve.h"

// The straight line from (0, 0) to (1, 1), the curve of a kind whose staging gives it none.
inline eng::AnimationCurve StraightRamp() {
    return eng::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}
