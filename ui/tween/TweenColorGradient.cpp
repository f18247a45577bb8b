/*
 * Turns the tweener's factor into a gradient colour and hands it to a single target. Reading and
 * writing both go through Cache, which picks that target on first use and keeps the choice, so at
 * most one of the two references is set.
 */
#include "ui/tween/TweenColorGradient.h"

#include "engine/core/Object.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"

void TweenColorGradient::Describe(eng::Fields& fields) {
    tk::Tweener::Describe(fields);
    gradient.Describe(fields, "gradient");
}

void TweenColorGradient::Cache() {
    if (m_Cached) {
        return;
    }
    m_Cached = true;
    // Widgets below are searched only when the object itself has neither a widget nor a renderer.
    if (tk::Widget* widget = GetComponent<tk::Widget>(); widget != nullptr) {
        m_Widget = eng::Ref<tk::Widget>(widget);
    } else if (eng::SpriteRenderer* renderer = GetComponent<eng::SpriteRenderer>(); renderer != nullptr) {
        m_Renderer = eng::Ref<eng::SpriteRenderer>(renderer);
    } else {
        m_Widget = eng::Ref<tk::Widget>(GetComponentInChildren<tk::Widget>());
    }
}

glm::vec4 TweenColorGradient::Value() {
    Cache();
    if (m_Widget) {
        return m_Widget->Color();
    }
    if (m_Renderer) {
        return m_Renderer->Color();
    }
    // Without a target the colour reads as opaque black.
    return {0.0f, 0.0f, 0.0f, 1.0f};
}

void TweenColorGradient::SetValue(const glm::vec4& color) {
    Cache();
    if (m_Widget) {
        m_Widget->SetColor(color);
    } else if (m_Renderer) {
        m_Renderer->SetColor(color);
    }
}

void TweenColorGradient::OnUpdate(float factor, bool /*finished*/) {
    SetValue(gradient.Evaluate(factor));
}
