/*
 * Holds one skill: its texts with their translation ids, three enums for how it works, its icon
 * and its parameters.
 */
#pragma once

#include "puzzle/tables/SkillActivateType.h"
#include "puzzle/tables/SkillApplyType.h"
#include "puzzle/tables/SkillBehaviourType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXSkillData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXSkillData)

public:
    uint32_t UID = 0;
    std::string Name;
    uint32_t NameUID = 0;
    std::string Description;
    uint32_t DescriptionUID = 0;
    /* A new record starts as an active, immediate skill. */
    SkillActivateType ActivateType = SkillActivateType::Active;
    SkillApplyType ApplyType = SkillApplyType::Immediate;
    SkillBehaviourType BehaviourType = SkillBehaviourType::BlockDestroyOnce;
    std::string IconAtlas;
    std::string IconSprite;
    /* Value01 and Value02 are floats while Value03 to Value06 are integers, so a fraction fits
       only the first two. */
    float Value01 = 0.0f;
    float Value02 = 0.0f;
    int32_t Value03 = 0;
    int32_t Value04 = 0;
    int32_t Value05 = 0;
    int32_t Value06 = 0;
    int32_t DirectType = 0;
};
