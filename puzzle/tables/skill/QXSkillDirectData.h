#pragma once

#include "puzzle/tables/skill/QXSkillDirectSequenceData.h"
#include "puzzle/tables/skill/SkillDirectEnums.h"

#include <memory>
#include <vector>

// The staging of one kind of skill: its steps one after another.
class QXSkillDirectData {
public:
    // Every step's delay and duration, a moving step's minimum move time, and
    // the pause at the end.
    float GetTotalTime() const;

    SkillDirectType m_SkillDirectType = SkillDirectType::None;
    float m_EndDelayTime = 0.0f;
    std::vector<std::unique_ptr<QXSkillDirectSequenceData>> m_SequenceDataList;
};
