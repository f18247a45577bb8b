#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace tk {
class Widget;
}

// A cartoon burst: the pictures under the object swell from a small to a large
// scale and fade out over the duration, counted in scaled game time from the
// moment given to Play. At rest it shows nothing.
class QXExplosionAnimator : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Update() override;

    // startTime on the scaled game clock (QXTime::GetTime).
    void Play(float startTime);
    float GetDuration() const { return m_Duration; }
    bool IsPlaying() const { return m_IsPlaying; }

private:
    void Apply(float progress);

    float m_Duration = 0.6f;
    float m_StartScale = 0.3f;
    float m_EndScale = 1.3f;

    std::vector<eng::Ref<tk::Widget>> m_Widgets;
    float m_StartTime = 0.0f;
    bool m_IsPlaying = false;
};
