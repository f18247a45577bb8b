#pragma once

#include "engine/core/Ref.h"
#include "puzzle/sound/QXIngameSoundType.h"

#include <glm/vec2.hpp>

class QXIngameSoundSystem;

namespace eng {
class Camera;
class Component;
class Transform;
} // namespace eng

// Places screen effects for the stage and forwards their sounds. The effect
// views do not exist yet, so showing one places nothing; tests
// override it to record where effects go.
class QXUIEffectFactory {
public:
    virtual ~QXUIEffectFactory() = default;

    void Initialize(QXIngameSoundSystem* soundSystem, eng::Camera* camera, eng::Transform* lowDepthParent,
                    eng::Transform* mediumDepthParent, eng::Transform* highDepthParent,
                    eng::Component* taskHost);
    void Release();

    virtual bool ShowFireworks(glm::vec2 worldPosition);
    void PlaySound(QXIngameSoundType type);

private:
    QXIngameSoundSystem* m_SoundSystem = nullptr;
    eng::Camera* m_Camera = nullptr;
    eng::Transform* m_LowDepthParent = nullptr;
    eng::Transform* m_MediumDepthParent = nullptr;
    eng::Transform* m_HighDepthParent = nullptr;
    eng::Ref<eng::Component> m_TaskHost;
};
