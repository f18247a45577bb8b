/*
 * Blends the object's local scale between two ends, each axis on its own.
 */
#include "toolkit/tween/TweenScale.h"

#include "engine/templates/Fields.h"

namespace tk {

void TweenScale::Describe(eng::Fields& fields) {
    Tweener::Describe(fields);
    fields("from", m_From);
    fields("to", m_To);
}

void TweenScale::OnUpdate(float factor, bool) {
    SetValue(glm::mix(m_From, m_To, factor));
}

TweenScale* TweenScale::Begin(eng::Object& object, float duration, const glm::vec3& scale) {
    TweenScale* t = Tweener::Begin<TweenScale>(object, duration);
    // Starts from the present scale, and the ends are in place before an instant tween applies.
    t->m_From = t->Value();
    t->m_To = scale;
    t->ApplyIfInstant();
    return t;
}

} // namespace tk
