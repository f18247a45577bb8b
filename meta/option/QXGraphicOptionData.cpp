/*
 * Compares the graphics record by its level and converts it to and from a JSON object with one
 * member.
 */
#include "meta/option/QXGraphicOptionData.h"

bool QXGraphicOptionData::Equals(const QXOptionBase& other) const {
    const auto* graphic = dynamic_cast<const QXGraphicOptionData*>(&other);
    return graphic != nullptr && graphic->m_GraphicLevel == m_GraphicLevel;
}

QXOptionJson::Writer QXGraphicOptionData::ToJson() const {
    QXOptionJson::Writer json;
    json["GraphicLevel"] = m_GraphicLevel;
    return json;
}

std::optional<QXGraphicOptionData> QXGraphicOptionData::FromJson(const nlohmann::json& object) {
    QXGraphicOptionData record;
    // Without the member the level stays 0; a value that does not fit an int rejects the record.
    if (!QXOptionJson::ReadInt(object, "GraphicLevel", record.m_GraphicLevel)) {
        return std::nullopt;
    }
    return record;
}
