/*
 * Starts a straight skill flight by passing its arguments to the base's Set, which takes the scale
 * before the duration.
 */
#pragma once

#include "ingame_view/effect/kinds/QXUIEffect_SkillMoveTargetBase.h"

// The one straight-flying skill object templates carry.
class QXUIEffect_SkillMoveTarget : public QXUIEffect_SkillMoveTargetBase {
public:
    void StartAnimation(const QXSkillDirectSequenceInfoData& info, const glm::vec3& start,
                        const glm::vec3& end, float scale, float duration) {
        Set(info, start, end, scale, duration);
    }
};
