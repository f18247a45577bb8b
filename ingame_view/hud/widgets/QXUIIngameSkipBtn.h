#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

#include <functional>
#include <vector>

namespace tk {
class Button;
class Label;
class TweenAlpha;
} // namespace tk

// A skip button that takes one press per handler given.
class QXUIIngameSkipBtn : public QXUIHudWidget {
public:
    using Action = std::function<void()>;

    void Describe(eng::Fields& fields) override;

    // Shown again, it takes a press again.
    void SetActive(bool active) override;
    void SetEventHandler(Action skip) { m_SkipAction = std::move(skip); }
    void Clear() { m_SkipAction = nullptr; }
    void OnClickEnter();
    // The label fades in from nothing.
    void PlayDirect(bool play);

private:
    eng::Ref<tk::Button> m_Button;
    std::vector<eng::Ref<tk::TweenAlpha>> m_LabelTweens;
    eng::Ref<tk::Label> m_Label;

    Action m_SkipAction;
};
