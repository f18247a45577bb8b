/*
 * Blends the colour of the object's widget between two ends, alpha included. Without a widget,
 * reads give opaque black and writes do nothing.
 */
#include "toolkit/tween/TweenColor.h"

#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"

namespace tk {

void TweenColor::Describe(eng::Fields& fields) {
    Tweener::Describe(fields);
    fields("from", m_From);
    fields("to", m_To);
}

glm::vec4 TweenColor::Value() const {
    const Widget* w = GetComponent<Widget>();
    return w != nullptr ? w->Color() : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
}

void TweenColor::SetValue(const glm::vec4& color) {
    if (Widget* w = GetComponent<Widget>(); w != nullptr) {
        w->SetColor(color);
    }
}

void TweenColor::OnUpdate(float factor, bool) {
    SetValue(glm::mix(m_From, m_To, factor));
}

TweenColor* TweenColor::Begin(eng::Object& object, float duration, const glm::vec4& color) {
    TweenColor* t = Tweener::Begin<TweenColor>(object, duration);
    // The blend starts from the colour shown now, so a tween begun halfway through another does
    // not jump.
    t->m_From = t->Value();
    t->m_To = color;
    t->ApplyIfInstant();
    return t;
}

} // namespace tk
