#pragma once

#include "engine/core/Component.h"
#include "puzzle/tables/SkillBehaviourType.h"
#include "puzzle/tables/skill/QXSkillDirectData.h"

#include <memory>
#include <vector>

// Tunables of the skill staging, made from the template
// "Prefab/Common/SkillPropertyData" and held as the single instance
// "SkillPropertyData".
class QXSkillPropertyData : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/Common/SkillPropertyData";

    // None when the template is missing or holds no such component.
    static QXSkillPropertyData* Create();
    static SkillDirectType ConvertSkillToDirectType(SkillBehaviourType behaviour, int value);

    void Describe(eng::Fields& fields) override;
    // The public tunables and a copy of every staging entry.
    void CopyFrom(const QXSkillPropertyData& other);

    // false for none and for a kind that has an entry already.
    bool AddSkillDirectData(std::unique_ptr<QXSkillDirectData> data);
    bool HasSkillDirectType(SkillDirectType type) const { return GetSkillDirectData(type) != nullptr; }
    const QXSkillDirectData* GetSkillDirectData(SkillBehaviourType behaviour, int value) const {
        return GetSkillDirectData(ConvertSkillToDirectType(behaviour, value));
    }
    const QXSkillDirectData* GetSkillDirectData(SkillDirectType type) const;

    float m_SkillDirectDelayTime = 0.3f;
    float m_SkillAutoMatchingMoveTime = 1.0f;
    float m_SkillRotationStartRotationFactor = 180.0f;
    // Set in code: the staging records have no template form.
    std::vector<std::unique_ptr<QXSkillDirectData>> m_SkillDirectDataList;
};
