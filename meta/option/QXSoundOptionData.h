/*
 * Declares the sound record, whose fresh state equals its Initialize defaults, so an absent member
 * reads as not muted.
 */
#pragma once

#include "meta/option/QXOptionBase.h"
#include "meta/option/QXOptionJson.h"

#include <optional>
#include <string_view>

class QXSoundOptionData : public QXOptionBase {
public:
    static constexpr std::string_view TypeName = "QXSoundOptionData";
    /* Written by QXOptionJson::Write as the last member; FromJson reads the flags without
       comparing it. */
    static constexpr std::string_view Version = "0.0.0.2";

    QXOptionDefines::GameOptionType OptionType() const override {
        return QXOptionDefines::GameOptionType::Sound;
    }
    bool Equals(const QXOptionBase& other) const override;
    void Initialize() override;

    QXOptionJson::Writer ToJson() const;
    static std::optional<QXSoundOptionData> FromJson(const nlohmann::json& object);

    bool m_MasterBGMMute = false;
    bool m_SFXMute = false;
};
