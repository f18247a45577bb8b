/*
 * Stores client state as JSON files in per-client folders and reads it back as a value or nothing.
 * A file that can't be used goes through KeepAside, which clients also call when the JSON parses
 * but has the wrong shape.
 */
#include "platform/local/QXLocalServiceStore.h"

#include "app/debug/QXDebug.h"
#include "engine/io/DamagedFile.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"

#include <string>

std::filesystem::path QXLocalServiceStore::Dir(std::string_view client) {
    return eng::Paths::PersistentDataDir() / FolderName / client;
}

// Works byte by byte, so one character may give several escapes: "é" in UTF-8 is C3 A9 and becomes
// "%C3%A9".
std::string QXLocalServiceStore::EncodeName(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string name;
    name.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_';
        if (plain) {
            name += c;
        } else {
            name += '%';
            name += Hex[byte >> 4];
            name += Hex[byte & 0x0F];
        }
    }
    return name;
}

std::optional<nlohmann::json> QXLocalServiceStore::ReadJson(const std::filesystem::path& file,
                                                            std::string_view reader) {
    std::error_code error;
    // Asked first to tell a missing file, which is normal on a first run, from one that is there
    // but can't be read. The error_code overload returns false on failure instead of throwing.
    if (!std::filesystem::exists(file, error)) {
        return std::nullopt;
    }
    const std::optional<std::string> text = eng::Files::ReadAll(file);
    nlohmann::json json = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // A failed read is treated like bad JSON. The null value made for it above is not discarded,
    // so text has to be tested as well.
    if (!text || json.is_discarded()) {
        KeepAside(file, reader);
        return std::nullopt;
    }
    return json;
}

void QXLocalServiceStore::KeepAside(const std::filesystem::path& file, std::string_view reader) {
    eng::DamagedFile::KeepAside(file, reader);
}

// An ordered_json keeps its keys in the order the caller added them, so the indented file follows
// that order.
bool QXLocalServiceStore::WriteJson(const std::filesystem::path& file, const nlohmann::ordered_json& json,
                                    std::string_view reader) {
    // Texts from outside (names, links) may hold bytes that are not UTF-8.
    const std::string text = json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string error;
    if (eng::Files::WriteAtomic(file, text, false, &error)) {
        return true;
    }
    std::string line(reader);
    line += ": ";
    line += error;
    QXDebug::LogWarning(line);
    return false;
}
