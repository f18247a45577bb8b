/*
 * Keeps a value from 0 to 1 and shows it on a foreground widget, through a sprite's fill or the
 * widget's size. SetValue normalizes, compares, applies and then notifies; Start applies the
 * described value without notifying.
 */
#include "toolkit/widgets/ProgressBar.h"

#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

#include <algorithm>
#include <cmath>

namespace tk {

void ProgressBar::Describe(eng::Fields& fields) {
    fields("foreground", m_Foreground);
    fields("value", m_Value);
    fields("fillDirection", m_FillDirection);
    fields("numberOfSteps", m_NumberOfSteps);
}

void ProgressBar::Start() {
    Apply();
}

bool ProgressBar::IsHorizontal() const {
    return m_FillDirection == ProgressFill::LeftToRight || m_FillDirection == ProgressFill::RightToLeft;
}

// Fill grows from the left or bottom edge by default, so the two directions that start at the
// right or top count as inverted.
bool ProgressBar::IsInverted() const {
    return m_FillDirection == ProgressFill::RightToLeft || m_FillDirection == ProgressFill::TopToBottom;
}

void ProgressBar::SetValue(float value) {
    // NaN and both infinities become 0.
    value = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    if (m_NumberOfSteps > 1) {
        // The steps count both ends: with 5 steps, 0.6 becomes round(2.4) / 4 = 0.5. Rounding
        // before the comparison keeps small moves within a step from notifying.
        const float steps = float(m_NumberOfSteps - 1);
        value = std::round(value * steps) / steps;
    }
    if (value == m_Value) {
        return;
    }
    m_Value = value;
    Apply();
    m_OnChange.Invoke();
}

void ProgressBar::Apply() {
    Widget* fg = m_Foreground.Get();
    if (fg == nullptr) {
        return;
    }
    if (Sprite* sprite = dynamic_cast<Sprite*>(fg);
        sprite != nullptr && sprite->Type() == SpriteType::Filled) {
        sprite->SetFillDirection(IsHorizontal() ? FillDirection::Horizontal : FillDirection::Vertical);
        sprite->SetInvert(IsInverted());
        sprite->SetFillAmount(m_Value);
        return;
    }
    // The full size is taken once, before the first cut. Taken again after a cut from 200 to 100,
    // it would halve the bar a second time.
    if (m_FullWidth < 0) {
        m_FullWidth = fg->Width();
        m_FullHeight = fg->Height();
    }
    if (IsHorizontal()) {
        fg->SetDimensions(int(std::lround(float(m_FullWidth) * m_Value)), m_FullHeight);
    } else {
        fg->SetDimensions(m_FullWidth, int(std::lround(float(m_FullHeight) * m_Value)));
    }
}

} // namespace tk
