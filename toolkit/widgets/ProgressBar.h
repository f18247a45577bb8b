#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/core/CallbackList.h"

namespace tk {

class Widget;

enum class ProgressFill { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3, MaxCount = 4 };

// A value from 0 to 1 shown by a foreground widget: a filled sprite fills by
// it, any other widget is cut to that share of its full size.
class ProgressBar : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override;

    float Value() const { return m_Value; }
    // Clamped, and rounded to the steps when there are any; listeners hear
    // only real changes.
    void SetValue(float value);

    eng::Ref<Widget> m_Foreground;
    ProgressFill m_FillDirection = ProgressFill::LeftToRight;
    // 0 or 1: continuous.
    int m_NumberOfSteps = 0;
    CallbackList m_OnChange;

protected:
    void Apply();
    bool IsHorizontal() const;
    bool IsInverted() const;

private:
    float m_Value = 1.0f;
    int m_FullWidth = -1;
    int m_FullHeight = -1;
};

} // namespace tk
