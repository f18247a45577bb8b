/*
 * Counts a label from one number to another over m_DurationTime and calls a callback at the end.
 * PlayAnimation sets the start, target and rate, then Update adds up the elapsed time and rewrites
 * the label only when the whole number changes. Set and Clear stop a running count and show their
 * value at once, without the callback.
 */
#include "ui/helpers/QXValueAnimation.h"

#include "app/text/QXTextLookup.h"
#include "app/time/QXTime.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"
#include "ui/helpers/QXNumberText.h"

#include <algorithm>
#include <cmath>

void QXValueAnimation::Describe(eng::Fields& fields) {
    fields("m_Comma", m_Comma);
    fields("m_ValueType", m_ValueType);
    fields("m_DurationTime", m_DurationTime);
    fields("m_Label", m_Label);
}

// Percentage puts the number between a plus and a percent sign, so 50 reads "+50%". BestScore puts
// the looked-up caption before it, or just the spaces when the lookup finds no text.
std::string QXValueAnimation::Format(QXValueType type, std::int64_t value) {
    const std::string number = QXNumberText::N0(value);
    std::string text;
    switch (type) {
    case QXValueType::BestScore:
        text = QXTextLookup::GetText(BestScoreTextId).value_or("");
        text.append("   ").append(number);
        break;
    case QXValueType::Percentage:
        text.reserve(number.size() + 2);
        text.push_back('+');
        text.append(number).push_back('%');
        break;
    default:
        text = number;
        break;
    }
    return text;
}

void QXValueAnimation::Show(std::int64_t value) {
    if (m_Label) {
        m_Label->SetText(Format(m_ValueType, value));
    }
}

void QXValueAnimation::Initialize() {
    if (m_Initialized) {
        return;
    }
    m_Initialized = true;
    Show(0);
}

// Leaves the target and the end callback alone, so Set and Clear assign the target themselves.
void QXValueAnimation::Reset() {
    m_IsPlaying = false;
    m_CurrentValue = 0;
    m_AccumulatedValue = 0.0f;
    m_RatePerSecond = 0.0f;
    m_ElapsedSeconds = 0.0f;
    m_IsCountingUp = true;
}

void QXValueAnimation::PlayAnimation(std::int64_t from, std::int64_t to) {
    Initialize();
    m_IsPlaying = true;
    m_CurrentValue = from;
    // The running total keeps fractions, so that a slow count still advances when a frame adds
    // less than 1.
    m_AccumulatedValue = static_cast<float>(from);
    m_TargetValue = to;
    // A duration of 0 or less lands on the target in the next frame.
    m_RatePerSecond = m_DurationTime > 0.0f ? static_cast<float>(to - from) / m_DurationTime : 0.0f;
    // Remembered because the clamp in Update needs to know on which side of the target the count
    // must stay.
    m_IsCountingUp = m_RatePerSecond >= 0.0f;
    m_ElapsedSeconds = 0.0f;
}

void QXValueAnimation::Set(std::int64_t value) {
    Initialize();
    Reset();
    m_TargetValue = value;
    Show(value);
}

void QXValueAnimation::Clear() {
    Reset();
    m_TargetValue = 0;
    Show(0);
}

void QXValueAnimation::Update() {
    if (!m_IsPlaying) {
        return;
    }
    const float delta = QXTime::GetDeltaTime();
    m_ElapsedSeconds += delta;
    // The end is decided by time and shows the exact target, so rounding in the running total
    // cannot leave the label short of it.
    if (m_ElapsedSeconds >= m_DurationTime) {
        if (m_EndCallback) {
            m_EndCallback();
        }
        Show(m_TargetValue);
        Reset();
        return;
    }
    m_AccumulatedValue += delta * m_RatePerSecond;
    // Clamped as a float first, so that no wild value reaches the integer cast.
    const double bound = static_cast<double>(m_TargetValue);
    // Counting from 100 to 0 over 1 second, a first frame of 0.25 seconds gives 75; the clamp then
    // stops the count from dropping below 0.
    double counted = std::trunc(static_cast<double>(m_AccumulatedValue));
    counted = m_IsCountingUp ? std::min(counted, bound) : std::max(counted, bound);
    const auto n = static_cast<std::int64_t>(counted);
    if (n != m_CurrentValue) {
        m_CurrentValue = n;
        Show(n);
    }
}
