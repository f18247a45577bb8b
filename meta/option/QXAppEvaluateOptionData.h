#pragma once

#include "meta/option/QXOptionBase.h"
#include "meta/option/QXOptionJson.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The state of the app-rating prompt.
class QXAppEvaluateOptionData : public QXOptionBase {
public:
    static constexpr std::string_view TypeName = "QXAppEvaluateOptionData";
    static constexpr std::string_view Version = "0.0.0.1";

    QXOptionDefines::GameOptionType OptionType() const override {
        return QXOptionDefines::GameOptionType::AppEvaluate;
    }
    // Records without a start time are never equal, so storing one always writes.
    bool Equals(const QXOptionBase& other) const override;
    void Initialize() override;

    // 0 for an empty text and for one that is not a whole decimal number.
    std::int64_t GetAfterShowCheckStartUtcTicks() const;

    QXOptionJson::Writer ToJson() const;
    static std::optional<QXAppEvaluateOptionData> FromJson(const nlohmann::json& object);

    QXOptionDefines::AppEvaluateShowType m_AppEvaluateShowType =
        QXOptionDefines::AppEvaluateShowType::FirstShow;
    // 100-nanosecond ticks since 0001-01-01 UTC, in decimal.
    std::string m_AfterShowCheckStartUtcTicks;
};
