/*
 * Blends two points without clamping: from 0 to 10, a factor of 1.1 gives 11.
 */
#include "ui/tween/TweenVirtualPosition.h"

#include "engine/templates/Fields.h"

void TweenVirtualPosition::Describe(eng::Fields& fields) {
    tk::Tweener::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void TweenVirtualPosition::OnUpdate(float factor, bool /*finished*/) {
    m_Value = from * (1.0f - factor) + to * factor;
}
