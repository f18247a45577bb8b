/*
 * Compares, defaults and converts the push record. ToJson and FromJson share the member names, so
 * a rename must be made in both.
 */
#include "meta/option/QXPushOptionData.h"

bool QXPushOptionData::Equals(const QXOptionBase& other) const {
    const auto* push = dynamic_cast<const QXPushOptionData*>(&other);
    return push != nullptr && push->m_UsePush == m_UsePush && push->m_UseGlobalPush == m_UseGlobalPush;
}

void QXPushOptionData::Initialize() {
    m_UsePush = true;
    m_UseGlobalPush = true;
}

QXOptionJson::Writer QXPushOptionData::ToJson() const {
    QXOptionJson::Writer json;
    json["UsePush"] = m_UsePush;
    json["UseGlobalPush"] = m_UseGlobalPush;
    return json;
}

// An absent member keeps the fresh false, not the Initialize default: a text with only UsePush
// true gives m_UseGlobalPush false.
std::optional<QXPushOptionData> QXPushOptionData::FromJson(const nlohmann::json& object) {
    QXPushOptionData record;
    if (!QXOptionJson::ReadBool(object, "UsePush", record.m_UsePush) ||
        !QXOptionJson::ReadBool(object, "UseGlobalPush", record.m_UseGlobalPush)) {
        return std::nullopt;
    }
    return record;
}
