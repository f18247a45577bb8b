/*
 * Fades the object's widget, or its panel if it has no widget, by writing a blend of two alphas on
 * each sample.
 */
#include "toolkit/tween/TweenAlpha.h"

#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Widget.h"

namespace tk {

void TweenAlpha::Describe(eng::Fields& fields) {
    Tweener::Describe(fields);
    fields("from", m_From);
    fields("to", m_To);
}

float TweenAlpha::Value() const {
    if (const Widget* w = GetComponent<Widget>(); w != nullptr) {
        return w->Alpha();
    }
    if (const Panel* p = GetComponent<Panel>(); p != nullptr) {
        return p->Alpha();
    }
    return 0.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (Widget* w = GetComponent<Widget>(); w != nullptr) {
        w->SetAlpha(alpha);
    } else if (Panel* p = GetComponent<Panel>(); p != nullptr) {
        p->SetAlpha(alpha);
    }
}

void TweenAlpha::OnUpdate(float factor, bool) {
    // From 1 to 0.2, a factor of 0.25 gives 0.8.
    SetValue(m_From + (m_To - m_From) * factor);
}

TweenAlpha* TweenAlpha::Begin(eng::Object& object, float duration, float alpha, float delay) {
    TweenAlpha* t = Tweener::Begin<TweenAlpha>(object, duration, delay);
    // Both ends must be set before ApplyIfInstant, which with no duration writes the end value at
    // once.
    t->m_From = t->Value();
    t->m_To = alpha;
    t->ApplyIfInstant();
    return t;
}

} // namespace tk
