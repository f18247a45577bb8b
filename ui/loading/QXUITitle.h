#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class AnimationPlayer;
class Transform;
} // namespace eng

// The game's name banner, shared by the intro and the field screen.
class QXUITitle : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UITitle";

    // Kept across scene loads, shown, under the parent and on its layer; none,
    // with a log line, when the template is missing.
    static QXUITitle* Create(eng::Transform* parent);
    static QXUITitle* Get() { return ms_Instance.Get(); }
    static void FreeInstance() { ms_Instance.Reset(); }

    void Describe(eng::Fields& fields) override;

    void SetActive(bool active);
    void SetParent(eng::Transform* parent);
    // The animated parts back at their rest pose before the clip plays again.
    void ResetAnimInfo();
    void PlayTitleAnimation();

private:
    static inline eng::Ref<QXUITitle> ms_Instance;

    std::vector<eng::Ref<eng::Object>> m_AnimResetTransformContainer;
    eng::Ref<eng::AnimationPlayer> m_Animation;
};
