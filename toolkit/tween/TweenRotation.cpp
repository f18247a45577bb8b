#include "toolkit/tween/TweenRotation.h"

#include "engine/templates/Fields.h"

namespace tk {

void TweenRotation::Describe(eng::Fields& fields) {
    Tweener::Describe(fields);
    fields("from", m_From);
    fields("to", m_To);
}

void TweenRotation::OnUpdate(float factor, bool) {
    SetValue(glm::mix(m_From, m_To, factor));
}

TweenRotation* TweenRotation::Begin(eng::Object& object, float duration, const glm::vec3& degrees) {
    TweenRotation* t = Tweener::Begin<TweenRotation>(object, duration);
    t->m_From = t->Value();
    t->m_To = degrees;
    t->ApplyIfInstant();
    return t;
}

} // namespace tk
