#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where our stand-ins for the phone's services keep their state: a folder per
// client under LocalServices in the persistent data directory, apart from the
// save files and the preferences.
class QXLocalServiceStore {
public:
    static constexpr std::string_view FolderName = "LocalServices";

    // `client` is a fixed folder name of ours, never a text from outside.
    static std::filesystem::path Dir(std::string_view client);
    // A file name made of any text: letters, digits, '-' and '_' stay, every
    // other byte becomes "%XX", so no name climbs out of its folder or meets
    // another name's file. Empty for an empty text.
    static std::string EncodeName(std::string_view text);

    // Nothing when the file is not there. A file that is no JSON is moved aside
    // (the reader names the client in the log line) and reads as nothing, so
    // the client starts afresh without losing what was there.
    static std::optional<nlohmann::json> ReadJson(const std::filesystem::path& file, std::string_view reader);
    // For a file that is JSON but not of the client's shape.
    static void KeepAside(const std::filesystem::path& file, std::string_view reader);
    // Atomic; false and a log line when the write failed.
    static bool WriteJson(const std::filesystem::path& file, const nlohmann::ordered_json& json,
                          std::string_view reader);
};
