#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <functional>
#include <vector>

namespace tk {
class Tweener;
}

// Plays every tweener of a target object together, forward to show it and
// backward to hide it, and says when the backward play is over. Popups build on it.
class QXAutoPlayTween : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;

    // False when the target has no tweener.
    bool PlayForward();
    // False, and no callback ever, when the target has no tweener.
    bool PlayReverse(std::function<void()> callback);
    void SetDuration(float seconds);
    bool IsPlaying() const;

private:
    void Collect();
    bool Play(bool forward);
    eng::Task ReverseEnd(float seconds, std::function<void()> callback);

    eng::Ref<eng::Object> m_TweenTargetObject;
    bool m_Collected = false;
    std::vector<eng::Ref<tk::Tweener>> m_Tweeners;
    // Never lowered, so a hide after a shorter duration still waits for the longest play.
    float m_LongestDuration = 0.0f;
};
