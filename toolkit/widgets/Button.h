#pragma once

#include "toolkit/widgets/ButtonColor.h"
#include "toolkit/widgets/EventDelegates.h"

namespace tk {

// A button: state colours from ButtonColor, and click handlers bound in the
// template by method name or added by code. A disabled button shows its
// disabled colour, turns its collider off and hears no click.
class Button : public ButtonColor {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;

    void OnPress(bool down) override;
    void OnHover(bool over) override;
    void OnClick() override;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetIsEnabled(bool enabled);

    EventDelegates m_OnClick;
    // The button whose click handlers are running.
    static Button* Current() { return ms_Current; }

private:
    bool m_IsEnabled = true;
    static inline Button* ms_Current = nullptr;
};

} // namespace tk
