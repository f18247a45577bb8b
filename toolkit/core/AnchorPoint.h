#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace tk {

// One side of a widget tied to a target: the point `m_Relative` of the way across
// the target's matching extent (0 = left or bottom, 1 = right or top), moved by
// `m_Absolute` units.
struct AnchorPoint {
    eng::Ref<eng::Object> m_Target;
    float m_Relative = 0.0f;
    int m_Absolute = 0;

    bool IsSet() const { return static_cast<bool>(m_Target); }
    void Set(eng::Object* target, float relative, int absolute) {
        m_Target = eng::Ref<eng::Object>(target);
        m_Relative = relative;
        m_Absolute = absolute;
    }
    void Clear() { m_Target.Reset(); }
};

} // namespace tk
