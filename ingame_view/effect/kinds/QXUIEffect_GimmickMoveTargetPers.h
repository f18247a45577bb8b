#pragma once

#include "engine/anim/AnimationCurve.h"
#include "ingame_view/effect/QXUIEffect.h"
#include "ingame_view/effect/kinds/QXEffectCurves.h"

namespace eng {
class Camera;
}

// A gimmick object thrown in an arc through a perspective scene: its flat path
// is lifted towards the perspective camera by a height curve, projected to the
// screen and brought back into the UI's world. The kinds say what happens on
// arrival.
class QXUIEffect_GimmickMoveTargetPers : public QXUIEffect {
public:
    struct Depth {
        float base = 0.0f;
        float factor = 1.0f;
        float distanceUnit = 1.0f;
        float nearX = 0.0f;
        float farX = 1.0f;
        float farFactor = 1.0f;
    };

    void Set(eng::Camera* perspectiveCamera, eng::Camera* uiCamera, const glm::vec3& start,
             const glm::vec3& end, float duration, const Depth& depth);
    float GetFlightDepth() const { return m_Depth; }

protected:
    QXUIEffect_GimmickMoveTargetPers() = default;

    virtual void OnArrive() = 0;

    void OnUpdateEffect() override;
    void OnDeactivate() override;

private:
    eng::Ref<eng::Camera> m_PerspectiveCamera;
    eng::Ref<eng::Camera> m_UICamera;
    glm::vec3 m_Start{0.0f};
    glm::vec3 m_Delta{0.0f};
    float m_Depth = 0.0f;
    float m_Rate = 1.0f;
    eng::AnimationCurve m_HeightCurve = StraightRamp();
    eng::AnimationCurve m_MoveCurve = StraightRamp();
    eng::AnimationCurve m_ScaleXCurve = StraightRamp();
    eng::AnimationCurve m_ScaleYCurve = StraightRamp();
};
