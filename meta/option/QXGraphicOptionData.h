/*
 * Holds the graphics level as an option record that can be compared, reset and converted to JSON.
 */
#pragma once

#include "meta/option/QXOptionBase.h"
#include "meta/option/QXOptionJson.h"

#include <optional>
#include <string_view>

class QXGraphicOptionData : public QXOptionBase {
public:
    /* TypeName and Version are part of the storage key, so changing either leaves the stored
       record unread. */
    static constexpr std::string_view TypeName = "QXGraphicOptionData";
    static constexpr std::string_view Version = "0.0.0.1";

    QXOptionDefines::GameOptionType OptionType() const override {
        return QXOptionDefines::GameOptionType::Graphic;
    }
    bool Equals(const QXOptionBase& other) const override;
    /* A freshly constructed object has level 0; the starting level of 1 needs this call. */
    void Initialize() override { m_GraphicLevel = 1; }

    QXOptionJson::Writer ToJson() const;
    static std::optional<QXGraphicOptionData> FromJson(const nlohmann::json& object);

    int m_GraphicLevel = 0;
};
