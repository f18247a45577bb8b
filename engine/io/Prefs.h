#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// The player's small settings: int, float and text values by key, kept in one JSON
// file in the persistent data directory. Values live in memory after the first
// access; only Save touches the disk, and it replaces the file atomically.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    using Entries = std::map<std::string, Value, std::less<>>;

    // A read of a missing key, or of a key that holds another kind, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    // JSON has no form for NaN or infinity, so such a value is refused and the old one stays.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Writes the file when anything changed since the last write; false when the write failed.
    static bool Save();

    // Forgets the values in memory; the next access reads the file again from the
    // current persistent data directory (after --data-dir, or in tests).
    static void Reload();

    static std::filesystem::path FilePath();

    // The file format in both directions; Parse gives nothing for text that is not a
    // well-formed preference file.
    static std::optional<Entries> Parse(std::string_view text);
    static std::string Serialize(const Entries& entries);
};

} // namespace eng
