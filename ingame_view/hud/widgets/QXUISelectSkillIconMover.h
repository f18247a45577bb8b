#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"
#include "toolkit/tween/Curve.h"

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace tk {
class Sprite;
class TweenRotation;
} // namespace tk

// An icon flying from one point to another on a curve bent to one side,
// timed, scaled and spun by the game properties' curves.
class QXUISelectSkillIconMover : public QXUIHudWidget {
public:
    using EndAction = std::function<void()>;

    void Describe(eng::Fields& fields) override;
    void Update() override;

    void StartDirect(std::string atlasPath, std::string_view spriteName, float duration,
                     const glm::vec3& start, const glm::vec3& end, bool flip, EndAction onEnd);
    // Stops stepping and puts the scale back to one.
    void ResetPosition();

    const glm::vec3& GetControlPoint1() const { return m_Control1; }
    const glm::vec3& GetControlPoint2() const { return m_Control2; }

private:
    void Step();

    eng::Ref<tk::Sprite> m_IconSprite;
    eng::Ref<tk::TweenRotation> m_twPos;

    glm::vec3 m_Start{0.0f};
    glm::vec3 m_End{0.0f};
    tk::Curve m_TimeCurve;
    tk::Curve m_ScaleCurve;
    EndAction m_EndAction;
    float m_Duration = 1.0f;
    glm::vec3 m_Control1{0.0f};
    glm::vec3 m_Control2{0.0f};
    float m_CurveFactor = 0.0f;
    float m_Elapsed = 0.0f;
    bool m_IsFlip = false;
};
