/*
 * Declares the push record, whose fresh state has both flags off while Initialize turns both on,
 * so an empty stored text and a default record differ.
 */
#pragma once

#include "meta/option/QXOptionBase.h"
#include "meta/option/QXOptionJson.h"

#include <optional>
#include <string_view>

class QXPushOptionData : public QXOptionBase {
public:
    static constexpr std::string_view TypeName = "QXPushOptionData";
    // QXOptionJson::Write adds this after the record's own members; FromJson does not check it.
    static constexpr std::string_view Version = "0.0.0.1";

    QXOptionDefines::GameOptionType OptionType() const override {
        return QXOptionDefines::GameOptionType::Push;
    }
    bool Equals(const QXOptionBase& other) const override;
    void Initialize() override;

    QXOptionJson::Writer ToJson() const;
    static std::optional<QXPushOptionData> FromJson(const nlohmann::json& object);

    // Local return reminders wanted.
    bool m_UsePush = false;
    // Kept as stored; the game never changes it.
    bool m_UseGlobalPush = false;
};
