/*
 * Compares, resets and converts the rating-prompt record, whose start time is kept as decimal text
 * and parsed only when asked for. ToJson and FromJson must keep the same two member names, or
 * stored records lose those values on reading.
 */
#include "meta/option/QXAppEvaluateOptionData.h"

#include <charconv>

bool QXAppEvaluateOptionData::Equals(const QXOptionBase& other) const {
    const auto* rating = dynamic_cast<const QXAppEvaluateOptionData*>(&other);
    // Start times are compared as text, so "7" and "07" differ.
    return rating != nullptr && rating->m_AppEvaluateShowType == m_AppEvaluateShowType &&
           !m_AfterShowCheckStartUtcTicks.empty() && !rating->m_AfterShowCheckStartUtcTicks.empty() &&
           rating->m_AfterShowCheckStartUtcTicks == m_AfterShowCheckStartUtcTicks;
}

void QXAppEvaluateOptionData::Initialize() {
    m_AppEvaluateShowType = QXOptionDefines::AppEvaluateShowType::FirstShow;
    m_AfterShowCheckStartUtcTicks.assign(1, '0');
}

std::int64_t QXAppEvaluateOptionData::GetAfterShowCheckStartUtcTicks() const {
    const std::string& text = m_AfterShowCheckStartUtcTicks;
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // from_chars stops at the first character that does not fit, so end must be checked too: "12x"
    // parses as 12 without an error, yet gives 0 here.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return ticks;
}

QXOptionJson::Writer QXAppEvaluateOptionData::ToJson() const {
    QXOptionJson::Writer json;
    json["AppEvaluateShowType"] = static_cast<int>(m_AppEvaluateShowType);
    json["AfterShowCheckStartUtcTicks"] = m_AfterShowCheckStartUtcTicks;
    return json;
}

std::optional<QXAppEvaluateOptionData> QXAppEvaluateOptionData::FromJson(const nlohmann::json& object) {
    QXAppEvaluateOptionData record;
    int showType = 0;
    // A missing member passes and keeps its default, FirstShow or an empty start time; one of the
    // wrong type rejects the record.
    if (!QXOptionJson::ReadInt(object, "AppEvaluateShowType", showType) ||
        !QXOptionJson::ReadText(object, "AfterShowCheckStartUtcTicks",
                                record.m_AfterShowCheckStartUtcTicks)) {
        return std::nullopt;
    }
    record.m_AppEvaluateShowType = static_cast<QXOptionDefines::AppEvaluateShowType>(showType);
    return record;
}
