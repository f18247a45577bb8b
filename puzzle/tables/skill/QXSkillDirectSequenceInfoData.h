/*
 * Plain tunables of one staging step, with defaults that fill a new record. IsMove sorts the
 * action types into moving and not moving, which decides whether the minimum move time counts in
 * the skill's total.
 */
#pragma once

#include "engine/anim/AnimationCurve.h"
#include "puzzle/tables/skill/SkillDirectEnums.h"

#include <glm/vec4.hpp>
#include <string>
#include <vector>

// One step of a skill's staging: what moves from where to where, how it looks
// and sounds on the way.
class QXSkillDirectSequenceInfoData {
public:
    SkillDirectActionType m_ActionType = SkillDirectActionType::Normal;
    int m_SoundID = 0;
    float m_SoundDelayPlayTime = 0.0f;
    SkillDirectTargetType m_SrcTargetType = SkillDirectTargetType::Block01;
    SkillDirectTargetType m_DestTargetType = SkillDirectTargetType::Block01;
    SkillDirectEffectType m_EffectType = SkillDirectEffectType::None;
    QXIngameRenderVirtualPosEffectType m_VirtualPosEffectType = QXIngameRenderVirtualPosEffectType::None;
    int m_Value01 = 0;
    int m_Value02 = 0;
    float m_fValue1 = 1.0f;
    float m_fValue2 = 1.0f;
    bool m_bValue1 = false;
    float m_MoveStandardDistance = 1.5f;
    // Added to the step's own duration by QXSkillDirectData::GetTotalTime, but only when IsMove
    // holds.
    float m_MoveMinTime = 1.0f;
    bool m_LookAtForward = true;
    std::vector<std::string> m_SkillDirectObjectPrefabList;
    glm::vec4 m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_Scale = 1.0f;
    SkillDirectCurveDirectionType m_CurveDirectionType = SkillDirectCurveDirectionType::Left;
    float m_CurveFactorMin = 0.4f;
    float m_CurveFactorMax = 0.6f;
    float m_BezierFactor1Min = 0.1f;
    float m_BezierFactor1Max = 0.3f;
    float m_BezierFactor2Min = 0.6f;
    float m_BezierFactor2Max = 0.8f;
    // Rising is declared further down; member initialisers may call it because they are compiled
    // as if the class were complete.
    eng::AnimationCurve m_MoveAnim = Rising();
    eng::AnimationCurve m_ScaleAnim = Rising();
    eng::AnimationCurve m_AlphaAnim = Rising();
    // Both keys hold the value 0, so this curve stays flat unless another is set.
    eng::AnimationCurve m_RotationAnimZ{{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}}};

    // A new type of moving action has to be added here, or its move time is left out of the total.
    bool IsMove() const {
        return m_ActionType == SkillDirectActionType::MoveTarget ||
               m_ActionType == SkillDirectActionType::MoveTargetCurve;
    }

private:
    // From 0 to 1 over a second, easing in and out.
    static eng::AnimationCurve Rising() {
        return eng::AnimationCurve({{0.0f, 0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 0.0f}});
    }
};
