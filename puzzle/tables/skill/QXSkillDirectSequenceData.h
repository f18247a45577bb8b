/*
 * Holds one timed step: when it starts, how long it lasts, a main info record and further sub
 * records.
 */
#pragma once

#include "puzzle/tables/skill/QXSkillDirectSequenceInfoData.h"

#include <memory>
#include <vector>

class QXSkillDirectSequenceData {
public:
    float m_StartDelayTime = 0.0f;
    float m_Duration = 1.0f;
    /* Starts non-null, which CopySequence relies on when it writes through the pointer of a new
       record. */
    std::unique_ptr<QXSkillDirectSequenceInfoData> m_SequenceInfoData =
        std::make_unique<QXSkillDirectSequenceInfoData>();
    std::vector<std::unique_ptr<QXSkillDirectSequenceInfoData>> m_SubSequenceInfoDataList;
};
