/*
 * Moves the object between two positions, in local or world space. Value and SetValue both choose
 * the space by the same flag, so what is read can be written back unchanged.
 */
#include "toolkit/tween/TweenPosition.h"

#include "engine/templates/Fields.h"

namespace tk {

void TweenPosition::Describe(eng::Fields& fields) {
    Tweener::Describe(fields);
    fields("from", m_From);
    fields("to", m_To);
    fields("worldSpace", m_WorldSpace);
}

glm::vec3 TweenPosition::Value() const {
    return m_WorldSpace ? GetTransform().Position() : GetTransform().LocalPosition();
}

void TweenPosition::SetValue(const glm::vec3& position) {
    if (m_WorldSpace) {
        GetTransform().SetPosition(position);
    } else {
        GetTransform().SetLocalPosition(position);
    }
}

void TweenPosition::OnUpdate(float factor, bool) {
    SetValue(glm::mix(m_From, m_To, factor));
}

TweenPosition* TweenPosition::Begin(eng::Object& object, float duration, const glm::vec3& position,
                                    bool worldSpace) {
    TweenPosition* t = Tweener::Begin<TweenPosition>(object, duration);
    // The space is set before Value is called; otherwise the start could be read in the wrong
    // space and the object would jump.
    t->m_WorldSpace = worldSpace;
    t->m_From = t->Value();
    t->m_To = position;
    t->ApplyIfInstant();
    return t;
}

} // namespace tk
