/*
 * Sums how long a skill's staging lasts, step by step; the sub records of a step add nothing.
 */
#include "puzzle/tables/skill/QXSkillDirectData.h"

float QXSkillDirectData::GetTotalTime() const {
    float total = 0.0f;
    for (const auto& sequence : m_SequenceDataList) {
        total += sequence->m_StartDelayTime + sequence->m_Duration;
        // A moving step with delay 0.5, duration 1 and minimum move time 1 adds 2.5.
        if (sequence->m_SequenceInfoData && sequence->m_SequenceInfoData->IsMove()) {
            total += sequence->m_SequenceInfoData->m_MoveMinTime;
        }
    }
    return total + m_EndDelayTime;
}
