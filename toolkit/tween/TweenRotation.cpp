#include "toolkit/tween/TweenRotation.h"

#include "engine/templates/Fields.h"

#include <cmath>

namespace tk {
namespace {

// The turn from `from` to `to` folded into [-180, 180]; a half turn keeps the
// direction it was written with, so -180 still turns clockwise.
float ShortTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn < -180.0f) {
        turn += 360.0f;
    }
    return turn;
}

} // namespace

void TweenRotation::Describe(eng::Fields& fields) {
    Tweener::Describe(fields);
    fields("from", m_From);
    fields("to", m_To);
    fields("mode", m_Mode);
}

void TweenRotation::OnUpdate(float factor, bool) {
    if (m_Mode == RotationMode::QuarterTurn) {
        const glm::vec3 turn(ShortTurn(m_From.x, m_To.x), ShortTurn(m_From.y, m_To.y),
                             ShortTurn(m_From.z, m_To.z));
        SetValue(m_From + turn * factor);
        return;
    }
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
