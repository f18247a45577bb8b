/*
 * Moves the fill amount of the object's sprite between two ends. Without a sprite, reads give 0
 * and writes do nothing.
 */
#include "toolkit/tween/TweenFill.h"

#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

namespace tk {

void TweenFill::Describe(eng::Fields& fields) {
    Tweener::Describe(fields);
    fields("from", m_From);
    fields("to", m_To);
}

float TweenFill::Value() const {
    const Sprite* s = GetComponent<Sprite>();
    return s != nullptr ? s->FillAmount() : 0.0f;
}

void TweenFill::SetValue(float amount) {
    if (Sprite* s = GetComponent<Sprite>(); s != nullptr) {
        s->SetFillAmount(amount);
    }
}

void TweenFill::OnUpdate(float factor, bool) {
    SetValue(m_From + (m_To - m_From) * factor);
}

TweenFill* TweenFill::Begin(eng::Object& object, float duration, float amount) {
    TweenFill* t = Tweener::Begin<TweenFill>(object, duration);
    // Starts at the present amount: a sprite at 0.4 sent to 1 passes 0.7 at a factor of 0.5.
    t->m_From = t->Value();
    t->m_To = amount;
    t->ApplyIfInstant();
    return t;
}

} // namespace tk
