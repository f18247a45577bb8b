#include "ingame_view/effect/QXUIEffectFactory.h"

#include "engine/core/Component.h"
#include "puzzle/sound/QXIngameSoundSystem.h"

void QXUIEffectFactory::Initialize(QXIngameSoundSystem* soundSystem, eng::Camera* camera,
                                   eng::Transform* lowDepthParent, eng::Transform* mediumDepthParent,
                                   eng::Transform* highDepthParent, eng::Component* taskHost) {
    m_SoundSystem = soundSystem;
    m_Camera = camera;
    m_LowDepthParent = lowDepthParent;
    m_MediumDepthParent = mediumDepthParent;
    m_HighDepthParent = highDepthParent;
    m_TaskHost = eng::Ref<eng::Component>(taskHost);
}

void QXUIEffectFactory::Release() {
    if (m_TaskHost) {
        m_TaskHost->StopAllTasks();
    }
    m_SoundSystem = nullptr;
    m_Camera = nullptr;
    m_LowDepthParent = nullptr;
    m_MediumDepthParent = nullptr;
    m_HighDepthParent = nullptr;
    m_TaskHost = {};
}

bool QXUIEffectFactory::ShowFireworks(glm::vec2 /*worldPosition*/) {
    return true;
}

void QXUIEffectFactory::PlaySound(QXIngameSoundType type) {
    if (m_SoundSystem != nullptr) {
        m_SoundSystem->PlaySound(type);
    }
}
