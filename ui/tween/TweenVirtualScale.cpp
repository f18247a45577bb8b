/*
 * Blends two scales without clamping: from 1 to 2, a factor of 1.1 gives 2.1.
 */
#include "ui/tween/TweenVirtualScale.h"

#include "engine/templates/Fields.h"

void TweenVirtualScale::Describe(eng::Fields& fields) {
    tk::Tweener::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void TweenVirtualScale::OnUpdate(float factor, bool /*finished*/) {
    m_Value = from * (1.0f - factor) + to * factor;
}
