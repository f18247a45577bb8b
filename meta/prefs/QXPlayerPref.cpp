/*
 * Passes typed values to eng::Prefs and does the untemplated part of record storage. SetObject
 * ends in SetObjectText, and GetObject starts from GetObjectJson before converting the result.
 * Setting a value does not flush it here; a caller that needs that calls Save afterwards.
 */
#include "meta/prefs/QXPlayerPref.h"

#include "engine/io/Log.h"
#include "engine/io/Prefs.h"

namespace Module {

void QXPlayerPref::SetObjectText(std::string_view key, const std::string& text) {
    // A successful dump is not empty, since even an empty string is written as two quotes. Empty
    // text therefore marks a failed serialisation.
    if (!text.empty()) {
        eng::Prefs::SetString(key, text);
    }
}

std::optional<nlohmann::json> QXPlayerPref::GetObjectJson(std::string_view key) {
    const std::string text = eng::Prefs::GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    // The false argument makes the parser return a discarded value instead of throwing, so damaged
    // text can be handled below.
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        ReportUnreadable(key);
        return std::nullopt;
    }
    return json;
}

// Serves both failures: text that does not parse, and valid JSON that GetObject cannot convert to
// the record. The log line names the key but not the stored text.
void QXPlayerPref::ReportUnreadable(std::string_view key) {
    std::string line = "preference ";
    line += key;
    line += " does not hold a readable record; using defaults";
    eng::Log::Warning(line);
}

void QXPlayerPref::SetString(std::string_view key, std::string_view value) {
    eng::Prefs::SetString(key, value);
}

std::string QXPlayerPref::GetString(std::string_view key) {
    return eng::Prefs::GetString(key);
}

std::string QXPlayerPref::GetString(std::string_view key, std::string_view fallback) {
    return eng::Prefs::GetString(key, fallback);
}

void QXPlayerPref::SetInt(std::string_view key, int value) {
    eng::Prefs::SetInt(key, value);
}

int QXPlayerPref::GetInt(std::string_view key) {
    return eng::Prefs::GetInt(key);
}

int QXPlayerPref::GetInt(std::string_view key, int fallback) {
    return eng::Prefs::GetInt(key, fallback);
}

float QXPlayerPref::GetFloat(std::string_view key) {
    return eng::Prefs::GetFloat(key);
}

float QXPlayerPref::GetFloat(std::string_view key, float fallback) {
    return eng::Prefs::GetFloat(key, fallback);
}

bool QXPlayerPref::HasKey(std::string_view key) {
    return eng::Prefs::HasKey(key);
}

void QXPlayerPref::DeleteKey(std::string_view key) {
    eng::Prefs::DeleteKey(key);
}

void QXPlayerPref::Save() {
    eng::Prefs::Save();
}

} // namespace Module
