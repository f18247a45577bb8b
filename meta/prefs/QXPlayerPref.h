#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Module {

// The one way the game reaches the preference store. Records go in as JSON text
// through their nlohmann to_json / from_json; nothing is cached here.
class QXPlayerPref {
public:
    // A record whose JSON text comes out empty (its serialiser failed) leaves the old value.
    template <typename T> static void SetObject(std::string_view key, const T& record) {
        std::string text;
        try {
            text = nlohmann::json(record).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        } catch (const std::exception&) {
            text.clear();
        }
        SetObjectText(key, text);
    }

    // Nothing for a missing key or empty text. A text that no longer reads as the
    // record (a damaged store) counts as missing too, so the caller falls back to
    // its defaults instead of failing.
    template <typename T> static std::optional<T> GetObject(std::string_view key) {
        const std::optional<nlohmann::json> json = GetObjectJson(key);
        if (!json) {
            return std::nullopt;
        }
        try {
            return json->get<T>();
        } catch (const std::exception&) {
            ReportUnreadable(key);
            return std::nullopt;
        }
    }

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view fallback);

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key);
    static int GetInt(std::string_view key, int fallback);

    static float GetFloat(std::string_view key);
    static float GetFloat(std::string_view key, float fallback);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void Save();

private:
    static void SetObjectText(std::string_view key, const std::string& text);
    static std::optional<nlohmann::json> GetObjectJson(std::string_view key);
    static void ReportUnreadable(std::string_view key);
};

} // namespace Module
