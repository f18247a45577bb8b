#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "toolkit/tween/Curve.h"

#include <functional>
#include <vector>

namespace tk {

enum class TweenStyle { Once = 0, Loop = 1, PingPong = 2, MaxCount = 3 };

// Moves a factor from 0 to 1 (or back) over a duration after a delay, eases
// it through a curve and hands it to the derived class, which turns it into a
// value. A tweener that plays once turns itself off when it reaches its end,
// which is how callers see that it has finished.
class Tweener : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Update() override;

    TweenStyle Style() const { return m_Style; }
    void SetStyle(TweenStyle style) { m_Style = style; }
    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    float Delay() const { return m_Delay; }
    void SetDelay(float seconds) { m_Delay = seconds; }
    bool IgnoreTimeScale() const { return m_IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool ignore) { m_IgnoreTimeScale = ignore; }
    Curve& AnimationCurve() { return m_Curve; }

    float Factor() const { return m_Factor; }
    bool IsForward() const { return m_Forward; }

    // Turns the tweener on and plays in that direction from where it stands.
    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle() { Play(!m_Forward); }
    // Back to the start of the current direction, showing its value; the delay
    // counts again.
    void ResetToBeginning();
    // The value at a factor; `finished` is true for the final sample.
    void Sample(float factor, bool finished);

    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // Called after a play once has ended (the tweener is already off).
    void AddOnFinished(std::function<void()> call) { m_OnFinished.push_back(std::move(call)); }
    void ClearOnFinished() { m_OnFinished.clear(); }

    // Adds the tweener to the object or reuses the one there, and restarts it
    // forward with the duration; the caller sets the values next.
    template <typename T> static T* Begin(eng::Object& object, float duration, float delay = 0.0f);

protected:
    virtual void OnUpdate(float factor, bool finished) = 0;
    // For the static starts: a duration of 0 or less shows the end at once
    // and turns the tweener off.
    void ApplyIfInstant();

private:
    void Restart(float duration, float delay);
    void Finish();

    TweenStyle m_Style = TweenStyle::Once;
    Curve m_Curve = Curve::Linear();
    float m_Delay = 0.0f;
    float m_Duration = 1.0f;
    bool m_IgnoreTimeScale = false;
    float m_Factor = 0.0f;
    bool m_Forward = true;
    bool m_Started = false;
    double m_StartTime = 0.0;
    std::vector<std::function<void()>> m_OnFinished;
};

template <typename T> T* Tweener::Begin(eng::Object& object, float duration, float delay) {
    T* tweener = object.GetComponent<T>();
    if (tweener == nullptr) {
        tweener = object.AddComponent<T>();
    }
    tweener->Restart(duration, delay);
    return tweener;
}

} // namespace tk
