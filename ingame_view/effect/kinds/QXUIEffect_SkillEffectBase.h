#pragma once

#include "ingame_view/effect/QXUIEffect.h"

#include <vector>

class QXSkillDirectSequenceInfoData;
class QXUISkillDirectObject;

// A skill effect: the direction objects a staging step names, made once per
// template path and reused, shown for the step's time.
class QXUIEffect_SkillEffectBase : public QXUIEffect {
public:
    void Describe(eng::Fields& fields) override;

    // Paths that are empty, do not load or hold no direction object are skipped.
    void Set(const QXSkillDirectSequenceInfoData& info, float duration);
    float GetTime() const { return m_Time; }

protected:
    QXUIEffect_SkillEffectBase() = default;

    void OnUpdateEffect() override { HideWhenElapsed(m_Time); }
    void OnDeactivate() override;

private:
    QXUISkillDirectObject* FindOrMake(const std::string& path);

    eng::Ref<eng::Object> m_SkillDirectObjectParent;
    float m_Time = 0.0f;
    std::vector<eng::Ref<QXUISkillDirectObject>> m_DirectObjects;
};
