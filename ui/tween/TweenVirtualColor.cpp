/*
 * Blends two colours into a held value; the clamp takes a factor of 1.2 as 1.
 */
#include "ui/tween/TweenVirtualColor.h"

#include "engine/templates/Fields.h"

#include <algorithm>

void TweenVirtualColor::Describe(eng::Fields& fields) {
    tk::Tweener::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void TweenVirtualColor::OnUpdate(float factor, bool /*finished*/) {
    const float f = std::clamp(factor, 0.0f, 1.0f);
    m_Value = from + (to - from) * f;
}
