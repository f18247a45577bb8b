/*
 * Compares, resets and converts the two mute flags, using the same member names for writing and
 * reading.
 */
#include "meta/option/QXSoundOptionData.h"

bool QXSoundOptionData::Equals(const QXOptionBase& other) const {
    // The pointer cast gives null for another record type, which then counts as unequal.
    const auto* sound = dynamic_cast<const QXSoundOptionData*>(&other);
    return sound != nullptr && sound->m_MasterBGMMute == m_MasterBGMMute && sound->m_SFXMute == m_SFXMute;
}

void QXSoundOptionData::Initialize() {
    m_MasterBGMMute = false;
    m_SFXMute = false;
}

QXOptionJson::Writer QXSoundOptionData::ToJson() const {
    QXOptionJson::Writer json;
    json["MasterBGMMute"] = m_MasterBGMMute;
    json["SFXMute"] = m_SFXMute;
    return json;
}

// One member of the wrong kind rejects the whole record, even when the other was read.
std::optional<QXSoundOptionData> QXSoundOptionData::FromJson(const nlohmann::json& object) {
    QXSoundOptionData record;
    if (!QXOptionJson::ReadBool(object, "MasterBGMMute", record.m_MasterBGMMute) ||
        !QXOptionJson::ReadBool(object, "SFXMute", record.m_SFXMute)) {
        return std::nullopt;
    }
    return record;
}
