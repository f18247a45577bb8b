/*
 * Animates the alpha of a sprite renderer's colour between two numbers. Cache looks up the
 * components once, and a UI sprite found there blocks the writes. Begin is the entry for code that
 * wants to start from whatever the renderer shows now.
 */
#include "ui/tween/TweenIntensity.h"

#include "engine/core/Object.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

#include <algorithm>

void TweenIntensity::Describe(eng::Fields& fields) {
    tk::Tweener::Describe(fields);
    fields("from", from);
    fields("to", to);
}

void TweenIntensity::Cache() {
    if (m_Cached) {
        return;
    }
    m_Cached = true;
    m_Sprite = eng::Ref<tk::Sprite>(GetComponent<tk::Sprite>());
    m_Renderer = eng::Ref<eng::SpriteRenderer>(GetComponent<eng::SpriteRenderer>());
    if (!m_Sprite && !m_Renderer) {
        // A UI sprite below keeps the tweener from touching anything.
        m_Sprite = eng::Ref<tk::Sprite>(GetComponentInChildren<tk::Sprite>());
    }
}

float TweenIntensity::Value() {
    Cache();
    return m_Renderer ? m_Renderer->Color().a : 0.0f;
}

void TweenIntensity::SetValue(float value) {
    Cache();
    if (m_Sprite || !m_Renderer) {
        return;
    }
    // The whole colour is read and written back so that red, green and blue survive.
    glm::vec4 color = m_Renderer->Color();
    color.a = value;
    m_Renderer->SetColor(color);
}

void TweenIntensity::OnUpdate(float factor, bool /*finished*/) {
    // Clamping keeps an overshooting factor from leaving the range: 1.2 ends at `to`.
    SetValue(from + (to - from) * std::clamp(factor, 0.0f, 1.0f));
}

TweenIntensity* TweenIntensity::Begin(eng::Object& object, float duration, float value) {
    TweenIntensity* t = tk::Tweener::Begin<TweenIntensity>(object, duration);
    // Taking the current value as the start avoids a jump when a running tween is replaced.
    t->from = t->Value();
    t->to = std::max(value, 0.0f);
    t->ApplyIfInstant();
    return t;
}
