#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Where the local service clients keep their state: one folder per client under
// LocalServices/ in the persistent data directory, apart from the save files
// and the preferences, so a fresh install of the game keeps the "service's" data.
class QXLocalServiceFiles {
public:
    static std::filesystem::path ClientDir(std::string_view client);

    // A file name made of any text: letters, digits, '-' and '_' stay, every
    // other byte becomes "%XX", so no name can climb out of its folder or
    // collide with another name. Empty for an empty text.
    static std::string EncodeName(std::string_view text);

    // Nothing when the file is missing. A file that is there but is no JSON is
    // moved aside (one log line names it) and reads as missing.
    static std::optional<nlohmann::json> ReadJson(const std::filesystem::path& path, std::string_view reader);
    // Atomic; false (logged) when the file could not be written.
    static bool WriteJson(const std::filesystem::path& path, const nlohmann::json& value,
                          std::string_view reader);
};
