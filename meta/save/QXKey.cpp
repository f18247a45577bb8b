#include "meta/save/QXKey.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "meta/crypto/QXAesCbc.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>

namespace {

struct Settings {
    std::int32_t m_LocalFileKey = 0;
    std::string m_CloudAccountFileKey = "account";
    std::string m_CloudPurchaseFileKey = "accountEx";
    std::string m_MailKey;
    std::string m_MailIV;
    std::string m_PurchaseKey;
    std::string m_PurchaseIV;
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

const std::string& QXKey::MailKey() {
    return TheSettings().m_MailKey;
}

const std::string& QXKey::MailIV() {
    return TheSettings().m_MailIV;
}

const std::string& QXKey::PurchaseKey() {
    return TheSettings().m_PurchaseKey;
}

const std::string& QXKey::PurchaseIV() {
    return TheSettings().m_PurchaseIV;
}

void QXKey::SetCloudPurchaseFileKey(std::string name) {
    TheSettings().m_CloudPurchaseFileKey = std::move(name);
}

void QXKey::Reset() {
    TheSettings() = Settings{};
}

std::filesystem::path QXKey::SettingsFilePath() {
    return eng::Paths::SettingsDir() / SettingsFileName;
}

bool QXKey::LoadSettings() {
    const std::filesystem::path path = SettingsFilePath();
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
    // The cipher takes the UTF-8 bytes of these texts as they stand: any other
    // length could never decipher what was enciphered under the right key.
    struct CipherText {
        const char* m_Name;
        std::string Settings::*m_Field;
        size_t m_Bytes;
    };
    for (const CipherText& entry : {CipherText{"MailKey", &Settings::m_MailKey, QXAesCbc::KeyBytes},
                                    CipherText{"MailIV", &Settings::m_MailIV, QXAesCbc::IvBytes},
                                    CipherText{"PurchaseKey", &Settings::m_PurchaseKey, QXAesCbc::KeyBytes},
                                    CipherText{"PurchaseIV", &Settings::m_PurchaseIV, QXAesCbc::IvBytes}}) {
        if (const auto it = json.find(entry.m_Name); it != json.end()) {
            if (!it->is_string() || it->get<std::string>().size() != entry.m_Bytes) {
                return Malformed(path, "a mail or purchase key or IV is not a text of 16 UTF-8 bytes");
            }
            next.*entry.m_Field = it->get<std::string>();
        }
    }
    TheSettings() = std::move(next);
    return true;
}
