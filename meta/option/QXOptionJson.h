#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The stored form of the option records: one JSON object with the record's
// members in their fixed order, then its Version. The store's own object
// writer sorts members, so the records write themselves through this.
//
// Reading mirrors the serialiser the texts were first written by: an empty
// text is a record of zeros, a member that is absent stays zero and unknown
// members are skipped; but a text that is no JSON object, or a member of the
// wrong kind, is no record at all.
class QXOptionJson {
public:
    using Writer = nlohmann::ordered_json;

    // T gives ToJson() and a static FromJson(object) that is empty on a wrong kind.
    template <typename T> static std::optional<T> Read(std::string_view text) {
        if (text.empty()) {
            return T{};
        }
        const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded() || !json.is_object()) {
            return std::nullopt;
        }
        return T::FromJson(json);
    }

    template <typename T> static std::string Write(const T& record) {
        Writer json = record.ToJson();
        json["Version"] = std::string(T::Version);
        // A tick text comes from the caller and may hold bytes that are not UTF-8.
        return json.dump(-1, ' ', false, Writer::error_handler_t::replace);
    }

    // Each leaves `value` as it is when the member is absent and is false when
    // the member holds another kind.
    static bool ReadBool(const nlohmann::json& object, std::string_view name, bool& value);
    static bool ReadInt(const nlohmann::json& object, std::string_view name, int& value);
    static bool ReadText(const nlohmann::json& object, std::string_view name, std::string& value);
};
