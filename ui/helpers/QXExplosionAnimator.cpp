/*
 * Drives scale and transparency of the widgets gathered in Awake from one progress value between 0
 * and 1. Play restarts it, Update advances it by the game clock, and Apply sets the look.
 */
#include "ui/helpers/QXExplosionAnimator.h"

#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Widget.h"

#include <algorithm>

void QXExplosionAnimator::Describe(eng::Fields& fields) {
    fields("m_Duration", m_Duration);
    fields("m_StartScale", m_StartScale);
    fields("m_EndScale", m_EndScale);
}

void QXExplosionAnimator::Awake() {
    std::vector<tk::Widget*> widgets;
    GetObject().GetComponentsInChildren(widgets, true);
    m_Widgets.assign(widgets.begin(), widgets.end());
    // Progress 1 means alpha 0, which hides the burst until Play.
    Apply(1.0f);
}

void QXExplosionAnimator::Update() {
    if (!m_IsPlaying) {
        return;
    }
    // A duration of zero or less finishes at once instead of dividing by it.
    const float progress = m_Duration > 0.0f ? (QXTime::GetTime() - m_StartTime) / m_Duration : 1.0f;
    Apply(std::clamp(progress, 0.0f, 1.0f));
    m_IsPlaying = progress < 1.0f;
}

void QXExplosionAnimator::Play(float startTime) {
    m_StartTime = startTime;
    m_IsPlaying = true;
    Apply(0.0f);
}

void QXExplosionAnimator::Apply(float progress) {
    // Fast out, slow at the end, as a puff of smoke spreads.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    const float scale = m_StartScale + (m_EndScale - m_StartScale) * eased;
    GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    // Halfway, the default scale is already 1.05 while alpha is still 0.75.
    const float alpha = 1.0f - progress * progress;
    for (const eng::Ref<tk::Widget>& widget : m_Widgets) {
        if (widget) {
            widget->SetAlpha(alpha);
        }
    }
}
