#pragma once

#include "meta/save/QXNeedSyncState.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The JSON text of a save record: one object, keys in field order. Reading takes
// the defaults for missing keys and ignores unknown ones; a known key whose value
// has the wrong kind makes the whole text unreadable rather than half read.
class QXSaveJson {
public:
    // "" when the record cannot be written as text.
    template <typename T> static std::string ToJson(const T& record, bool indented = false) {
        try {
            nlohmann::ordered_json json = nlohmann::ordered_json::object();
            T::VisitFields(record, [&](const char* key, const auto& value) { json[key] = Written(value); });
            return json.dump(indented ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        } catch (const std::exception&) {
            return {};
        }
    }

    template <typename T> static std::optional<T> FromJson(std::string_view text) {
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            return std::nullopt;
        }
        T record;
        bool readable = true;
        T::VisitFields(record, [&](const char* key, auto& value) {
            const auto it = json.find(key);
            if (it != json.end() && !Read(*it, value)) {
                readable = false;
            }
        });
        if (!readable) {
            return std::nullopt;
        }
        return record;
    }

private:
    static int Written(QXNeedSyncState state) { return static_cast<int>(state); }
    template <typename V> static const V& Written(const V& value) { return value; }

    template <typename Int> static bool ReadInteger(const nlohmann::json& json, Int& out) {
        if (json.is_number_unsigned()) {
            const auto wide = json.get<std::uint64_t>();
            if (wide > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) {
                return false;
            }
            out = static_cast<Int>(wide);
            return true;
        }
        if (!json.is_number_integer()) {
            return false;
        }
        const auto wide = json.get<std::int64_t>();
        if (wide < std::numeric_limits<Int>::min() || wide > std::numeric_limits<Int>::max()) {
            return false;
        }
        out = static_cast<Int>(wide);
        return true;
    }

    static bool Read(const nlohmann::json& json, int& out) { return ReadInteger(json, out); }
    static bool Read(const nlohmann::json& json, std::int64_t& out) { return ReadInteger(json, out); }
    static bool Read(const nlohmann::json& json, bool& out) {
        if (!json.is_boolean()) {
            return false;
        }
        out = json.get<bool>();
        return true;
    }
    static bool Read(const nlohmann::json& json, std::string& out) {
        if (!json.is_string()) {
            return false;
        }
        out = json.get<std::string>();
        return true;
    }
    // A state this build does not know is taken as "an exchange is due", the one
    // state from which every rule can recover.
    static bool Read(const nlohmann::json& json, QXNeedSyncState& out) {
        int value = 0;
        if (!ReadInteger(json, value)) {
            return false;
        }
        out = value >= 0 && value < static_cast<int>(QXNeedSyncState::MaxCount)
                  ? static_cast<QXNeedSyncState>(value)
                  : QXNeedSyncState::NeedSync;
        return true;
    }
};
