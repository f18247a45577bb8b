#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/effect/QXUIEffect.h"
#include "ingame_view/effect/QXUIEffectType.h"
#include "puzzle/sound/QXIngameSoundType.h"

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class QXIngameSoundSystem;

namespace eng {
class Camera;
class Component;
class Object;
class Transform;
} // namespace eng

// The stage's source of screen effects: maps effect types to templates, takes
// effects from the pool (cloning only when it is empty) and puts each under
// the HUD parent of its depth. Tests override ShowFireworks to record where
// fireworks go.
class QXUIEffectFactory {
public:
    static constexpr const char* BlockDestroyPath = "Prefab/UI/Ingame/Effect/BlockDestroy";
    static constexpr const char* FireWorksPath = "Prefab/UI/Ingame/Effect/FireWorks";

    virtual ~QXUIEffectFactory() = default;

    // A second call keeps the table it has.
    void Initialize(QXIngameSoundSystem* soundSystem, eng::Camera* camera, eng::Transform* lowDepthParent,
                    eng::Transform* mediumDepthParent, eng::Transform* highDepthParent,
                    eng::Component* taskHost);
    // Stops the task host's tasks and drops the table and every reference.
    void Release();
    // False for a type that has a path already.
    bool RegisterEffectPath(QXUIEffectType type, std::string path);

    // Shown under its depth's parent; none, with one log line for each type
    // that fails, when the type has no template, the template does not load
    // or its effect is not a T.
    template <typename T> T* GetEffect(QXUIEffectType type) {
        QXUIEffect* effect = TakeEffect(type);
        if (effect == nullptr) {
            return nullptr;
        }
        T* typed = dynamic_cast<T*>(effect);
        if (typed == nullptr) {
            Refuse(type, *effect, typeid(T));
            return nullptr;
        }
        Present(*effect);
        return typed;
    }

    // False when no firework could be taken.
    virtual bool ShowFireworks(glm::vec2 worldPosition);
    void PlayEffectSound(QXIngameSoundType type);
    void SetBaseSortingOrder(int order) { m_BaseSortingOrder = order; }
    eng::Camera* GetUICamera() const { return m_Camera.Get(); }

private:
    QXUIEffect* TakeEffect(QXUIEffectType type);
    QXUIEffect* CreateEffect(QXUIEffectType type);
    void Refuse(QXUIEffectType type, QXUIEffect& effect, const std::type_info& wanted);
    void Present(QXUIEffect& effect);
    eng::Transform* ParentOf(QXUIEffectDepthType depth) const;
    void ReportOnce(QXUIEffectType type, std::string_view what);

    int m_BaseSortingOrder = -1;
    eng::Ref<eng::Object> m_LowDepthParent;
    eng::Ref<eng::Object> m_MediumDepthParent;
    eng::Ref<eng::Object> m_HighDepthParent;
    eng::Ref<QXIngameSoundSystem> m_SoundSystem;
    eng::Ref<eng::Component> m_TaskHost;
    eng::Ref<eng::Camera> m_Camera;
    std::optional<std::unordered_map<int, std::string>> m_EffectPathTable;
    std::vector<int> m_ReportedTypes;
};
