/*
 * Advances a factor between 0 and 1 each frame and passes it through the curve to OnUpdate, where
 * the derived tween writes its value. Update waits out the delay, moves the factor and wraps or
 * ends it by style. A tween that plays once ends in Finish, which switches it off and calls its
 * listeners.
 */
#include "toolkit/tween/Tweener.h"

#include "engine/templates/Fields.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace tk {

void Tweener::Describe(eng::Fields& fields) {
    fields("style", m_Style);
    fields("animationCurve", m_Curve.Keys());
    fields("delay", m_Delay);
    fields("duration", m_Duration);
    fields("ignoreTimeScale", m_IgnoreTimeScale);
}

// Style, curve and listeners are reset too, so a caller sets its own after this.
void Tweener::Restart(float duration, float delay) {
    m_Duration = duration;
    m_Delay = delay;
    m_Style = TweenStyle::Once;
    m_Curve = Curve::Linear();
    m_Factor = 0.0f;
    m_Forward = true;
    m_Started = false;
    m_OnFinished.clear();
    SetEnabled(true);
}

void Tweener::ApplyIfInstant() {
    if (m_Duration <= 0.0f) {
        m_Factor = 1.0f;
        Sample(1.0f, true);
        SetEnabled(false);
    }
}

void Tweener::Play(bool forward) {
    m_Forward = forward;
    if (!Enabled()) {
        // Only a stopped tween waits out its delay again; a running one turns round from where it
        // is.
        m_Started = false;
        SetEnabled(true);
    }
}

void Tweener::ResetToBeginning() {
    m_Started = false;
    // The beginning of a backward tween is 1.
    m_Factor = m_Forward ? 0.0f : 1.0f;
    Sample(m_Factor, false);
}

void Tweener::Sample(float factor, bool finished) {
    // The factor is clamped before the curve, but the curve's result is not, so a curve may
    // overshoot the ends.
    OnUpdate(m_Curve.Evaluate(std::clamp(factor, 0.0f, 1.0f)), finished);
}

void Tweener::Update() {
    const double now = m_IgnoreTimeScale ? eng::Time::UnscaledTime() : eng::Time::TimeSinceStart();
    const double dt = m_IgnoreTimeScale ? eng::Time::UnscaledDeltaTime() : eng::Time::DeltaTime();
    if (!m_Started) {
        m_Started = true;
        // Time counts from the start of this frame, so the first update already moves. At time 10
        // with a step of 0.1 and a delay of 0.25, the start is 10.15; an update at 10.2 moves by
        // 0.05 only.
        m_StartTime = now - dt + double(std::max(0.0f, m_Delay));
    }
    if (now < m_StartTime) {
        return;
    }
    // Only the part of the frame after the delay moves the factor.
    const double elapsed = std::min(dt, now - m_StartTime);
    if (m_Duration <= 0.0f) {
        m_Factor = m_Forward ? 1.0f : 0.0f;
    } else {
        m_Factor += float(elapsed / double(m_Duration)) * (m_Forward ? 1.0f : -1.0f);
    }
    switch (m_Style) {
    case TweenStyle::Loop:
        if (m_Factor >= 1.0f || m_Factor < 0.0f) {
            // Keeps the part beyond the end: 1.25 becomes 0.25, and -0.25 becomes 0.75.
            m_Factor -= std::floor(m_Factor);
        }
        break;
    case TweenStyle::PingPong:
        if (m_Factor > 1.0f) {
            // Reflects the overshoot: 1.25 turns back to 0.75.
            m_Factor = 1.0f - (m_Factor - std::floor(m_Factor));
            m_Forward = false;
        } else if (m_Factor < 0.0f) {
            m_Factor = -m_Factor;
            m_Factor -= std::floor(m_Factor);
            m_Forward = true;
        }
        break;
    default:
        if ((m_Forward && m_Factor >= 1.0f) || (!m_Forward && m_Factor <= 0.0f)) {
            Finish();
            return;
        }
        break;
    }
    Sample(m_Factor, false);
}

void Tweener::Finish() {
    m_Factor = std::clamp(m_Factor, 0.0f, 1.0f);
    Sample(m_Factor, true);
    // Done before the listeners run, or it would switch off a tween that one of them has just
    // restarted.
    SetEnabled(false);
    // A listener may start the tweener again, adding listeners of its own.
    const auto listeners = m_OnFinished;
    for (const auto& call : listeners) {
        if (call) {
            call();
        }
    }
}

} // namespace tk
