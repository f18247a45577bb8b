#include "meta/save/QXKey.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

namespace {

struct Settings {
    std::int32_t m_LocalFileKey = 0;
    std::string m_CloudAccountFileKey = "account";
    std::string m_CloudPurchaseFileKey = "accountEx";
};

Settings& TheSettings() {
    static Settings settings;
    return settings;
}

bool Malformed(const std::filesystem::path& path, const char* why) {
    std::string line = "key settings ";
    line += path.string();
    line += ": ";
    line += why;
    line += "; keeping the current values";
    eng::Log::Error(line);
    return false;
}

std::optional<std::int32_t> ToInt32(const nlohmann::json& value) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (value.is_number_unsigned()) {
        const auto wide = value.get<std::uint64_t>();
        return wide <= static_cast<std::uint64_t>(kMax) ? std::optional(static_cast<std::int32_t>(wide))
                                                        : std::nullopt;
    }
    if (value.is_number_integer()) {
        const auto wide = value.get<std::int64_t>();
        return wide >= kMin && wide <= kMax ? std::optional(static_cast<std::int32_t>(wide)) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::int32_t QXKey::LocalFileKey() {
    return TheSettings().m_LocalFileKey;
}

const std::string& QXKey::CloudAccountFileKey() {
    return TheSettings().m_CloudAccountFileKey;
}

const std::string& QXKey::CloudPurchaseFileKey() {
    return TheSettings().m_CloudPurchaseFileKey;
}

void QXKey::SetLocalFileKey(std::int32_t key) {
    TheSettings().m_LocalFileKey = key;
}

void QXKey::SetCloudAccountFileKey(std::string name) {
    TheSettings().m_CloudAccountFileKey = std::move(name);
}

void QXKey::SetCloudPurchaseFileKey(std::string name) {
    TheSettings().m_CloudPurchaseFileKey = std::move(name);
}

bool QXKey::LoadSettings(const std::filesystem::path& path) {
    const std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        return false;
    }
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return Malformed(path, "not a JSON object");
    }
    Settings next = TheSettings();
    if (const auto it = json.find("LocalFileKey"); it != json.end()) {
        const std::optional<std::int32_t> key = ToInt32(*it);
        if (!key) {
            return Malformed(path, "LocalFileKey is not a 32-bit integer");
        }
        next.m_LocalFileKey = *key;
    }
    for (const auto& [key, field] : {std::pair{"CloudAccountFileKey", &Settings::m_CloudAccountFileKey},
                                     std::pair{"CloudPurchaseFileKey", &Settings::m_CloudPurchaseFileKey}}) {
        if (const auto it = json.find(key); it != json.end()) {
            if (!it->is_string() || it->get<std::string>().empty()) {
                return Malformed(path, "a cloud name is not a non-empty text");
            }
            next.*field = it->get<std::string>();
        }
    }
    TheSettings() = std::move(next);
    return true;
}
