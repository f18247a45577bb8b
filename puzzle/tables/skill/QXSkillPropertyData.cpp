/*
 * Keeps the tunables of skill staging and a list of staging records, one per SkillDirectType when
 * they come through AddSkillDirectData. A skill's behaviour is first reduced to a SkillDirectType,
 * and that type picks the record. Describe covers the three floats, while CopyFrom takes over the
 * records as well.
 */
#include "puzzle/tables/skill/QXSkillPropertyData.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/templates/Fields.h"

namespace {

// Makes a deep copy: source and copy own separate info records, so changing one leaves the other
// alone.
std::unique_ptr<QXSkillDirectSequenceData> CopySequence(const QXSkillDirectSequenceData& source) {
    auto copy = std::make_unique<QXSkillDirectSequenceData>();
    copy->m_StartDelayTime = source.m_StartDelayTime;
    copy->m_Duration = source.m_Duration;
    // A source without a main record leaves the copy with its default one, not with null.
    if (source.m_SequenceInfoData) {
        *copy->m_SequenceInfoData = *source.m_SequenceInfoData;
    }
    // Entries are read without a test, so the list must hold no null.
    for (const auto& info : source.m_SubSequenceInfoDataList) {
        copy->m_SubSequenceInfoDataList.push_back(std::make_unique<QXSkillDirectSequenceInfoData>(*info));
    }
    return copy;
}

} // namespace

QXSkillPropertyData* QXSkillPropertyData::Create() {
    return QXPrefabComponent::Instantiate<QXSkillPropertyData>(TemplatePath);
}

// The second parameter has no influence on the result. Five behaviours share the rainbow staging.
SkillDirectType QXSkillPropertyData::ConvertSkillToDirectType(SkillBehaviourType behaviour, int) {
    switch (behaviour) {
    case SkillBehaviourType::BlockChangeRedBlock:
        return SkillDirectType::BlockChangeRedBlock;
    case SkillBehaviourType::BlockChangeMergeMatchBlock01:
    case SkillBehaviourType::BlockChangeNormalBlockToRandom:
    case SkillBehaviourType::BlockChangeUpgrade:
    case SkillBehaviourType::BlockChangeRandomUpgrade:
    case SkillBehaviourType::BlockExchange:
        return SkillDirectType::BlockChangeRainbow;
    // BlockDestroyOnce, AddPointFactor and MoveGravityDamageBlockAll end up here, as does a number
    // outside the enum.
    default:
        return SkillDirectType::None;
    }
}

void QXSkillPropertyData::Describe(eng::Fields& fields) {
    fields("m_SkillDirectDelayTime", m_SkillDirectDelayTime);
    fields("m_SkillAutoMatchingMoveTime", m_SkillAutoMatchingMoveTime);
    fields("m_SkillRotationStartRotationFactor", m_SkillRotationStartRotationFactor);
}

void QXSkillPropertyData::CopyFrom(const QXSkillPropertyData& other) {
    m_SkillDirectDelayTime = other.m_SkillDirectDelayTime;
    m_SkillAutoMatchingMoveTime = other.m_SkillAutoMatchingMoveTime;
    m_SkillRotationStartRotationFactor = other.m_SkillRotationStartRotationFactor;
    // The old records go first, so the list ends up matching the other's instead of growing by it.
    m_SkillDirectDataList.clear();
    for (const auto& data : other.m_SkillDirectDataList) {
        auto copy = std::make_unique<QXSkillDirectData>();
        copy->m_SkillDirectType = data->m_SkillDirectType;
        copy->m_EndDelayTime = data->m_EndDelayTime;
        for (const auto& sequence : data->m_SequenceDataList) {
            copy->m_SequenceDataList.push_back(CopySequence(*sequence));
        }
        m_SkillDirectDataList.push_back(std::move(copy));
    }
}

bool QXSkillPropertyData::AddSkillDirectData(std::unique_ptr<QXSkillDirectData> data) {
    // The null test has to come first, since the type is read from the record.
    if (!data || HasSkillDirectType(data->m_SkillDirectType)) {
        return false;
    }
    m_SkillDirectDataList.push_back(std::move(data));
    return true;
}

// The list keeps ownership; the pointer is good until the record is removed, for instance by
// CopyFrom.
const QXSkillDirectData* QXSkillPropertyData::GetSkillDirectData(SkillDirectType type) const {
    for (const auto& data : m_SkillDirectDataList) {
        if (data->m_SkillDirectType == type) {
            return data.get();
        }
    }
    return nullptr;
}
