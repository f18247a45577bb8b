#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

namespace eng {
class ParticleSystem;
}

class QXExplosionAnimator;

// Relays the timed events of a view's clips: the end and the middle of the
// clip to whoever waits for them, and the start of its particle effects and
// its burst.
class QXUIAnimationEvent : public eng::Component {
public:
    using Callback = std::function<void()>;

    void Describe(eng::Fields& fields) override;
    void OnDestroy() override;

    void SetEventHandler(Callback end, Callback middleEnd);

    virtual void OnEndAnimationEvent();
    void OnMiddleEndAnimationEvent();
    void OnPlayParticle();

private:
    std::vector<eng::Ref<eng::ParticleSystem>> m_ParticleSystemList;
    eng::Ref<QXExplosionAnimator> m_CartoonExplosion;
    Callback m_EndCallback;
    Callback m_MiddleEndCallback;
};
