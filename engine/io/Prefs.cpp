/*
 * Keeps the preferences in one in-memory store that is filled from JSON at the first access.
 * Getters and setters reach it through Loaded; setters mark it dirty when something really
 * changes, and Save writes only a dirty store. Parse and Serialize convert between the entries and
 * a JSON object with one section per kind. Reload empties the store, so the next access reads from
 * whatever directory is then current. Nothing here locks, so callers must not use it from several
 * threads at once.
 */
#include "engine/io/Prefs.h"

#include "engine/io/DamagedFile.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <system_error>

namespace eng {
namespace {

constexpr std::string_view kFileName = "prefs.json";

// m_Dirty means that the entries changed since they were loaded or last written.
struct Store {
    bool m_Loaded = false;
    bool m_Dirty = false;
    Prefs::Entries m_Entries;
};

Store& TheStore() {
    static Store store;
    return store;
}

Store& Loaded() {
    Store& store = TheStore();
    if (store.m_Loaded) {
        return store;
    }
    // Set before reading, so a missing or damaged file is dealt with once and not again at every
    // access.
    store.m_Loaded = true;
    store.m_Dirty = false;
    store.m_Entries.clear();
    const std::filesystem::path path = Prefs::FilePath();
    std::error_code ec;
    // A temporary left by a run that died mid-write was never renamed into place, so it is
    // dropped.
    std::filesystem::remove(Files::TempPathFor(path), ec);
    // No file is the normal first run: the store starts empty and no warning is logged.
    if (!std::filesystem::exists(path, ec)) {
        return store;
    }
    const std::optional<std::string> text = Files::ReadAll(path);
    std::optional<Prefs::Entries> entries = text ? Prefs::Parse(*text) : std::nullopt;
    if (entries) {
        store.m_Entries = std::move(*entries);
    } else {
        // The file holds the player's settings: it is kept beside the fresh one.
        DamagedFile::KeepAside(path, "preferences");
    }
    return store;
}

// The pointer leads into the store and lasts until that entry is erased or the store is cleared,
// so the getters copy the value at once. get_if gives null for another kind: an int 3 is not
// converted for GetFloat.
template <typename T> const T* Find(std::string_view key) {
    const Prefs::Entries& entries = Loaded().m_Entries;
    const auto it = entries.find(key);
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

void Put(std::string_view key, Prefs::Value value) {
    Store& store = Loaded();
    const auto it = store.m_Entries.find(key);
    if (it != store.m_Entries.end()) {
        // Variants are equal only when kind and value both match, so replacing int 1 with float 1
        // counts as a change. Storing an equal value leaves m_Dirty alone and spares a write.
        if (it->second == value) {
            return;
        }
        it->second = std::move(value);
    } else {
        store.m_Entries.emplace(std::string(key), std::move(value));
    }
    store.m_Dirty = true;
}

// The order must match both kSectionNames and the alternatives of Prefs::Value, because Serialize
// uses the variant's index() to pick the section name.
enum class Kind { Int = 0, Float = 1, String = 2, MaxCount = 3 };
constexpr const char* kSectionNames[] = {"int", "float", "string"};

std::optional<Prefs::Value> ReadValue(Kind kind, const nlohmann::json& value) {
    switch (kind) {
    case Kind::Int:
        // The parser stores non-negative integers as unsigned, and is_number_integer is true for
        // those too, so this test comes first. 3000000000 exceeds 2147483647 and is refused rather
        // than wrapped; 1.0 is not an integer and is refused as well.
        if (value.is_number_unsigned()) {
            const auto wide = value.get<std::uint64_t>();
            if (wide <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                return static_cast<int>(wide);
            }
        } else if (value.is_number_integer()) {
            const auto wide = value.get<std::int64_t>();
            if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
                return static_cast<int>(wide);
            }
        }
        return std::nullopt;
    case Kind::Float:
        // Whole numbers are accepted here, so 2 reads as 2.0f. 1e39 is a valid double but beyond
        // float's range of about 3.4e38, and is refused before the cast.
        if (value.is_number()) {
            const double wide = value.get<double>();
            if (std::isfinite(wide) && std::fabs(wide) <= std::numeric_limits<float>::max()) {
                return static_cast<float>(wide);
            }
        }
        return std::nullopt;
    case Kind::String:
    case Kind::MaxCount:
        break;
    }
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

// A key that appears twice, or a value of the wrong kind, means the file is not one
// we wrote: the whole file counts as damaged rather than being half read.
bool ReadSection(const nlohmann::json& root, Kind kind, Prefs::Entries& out) {
    const auto section = root.find(kSectionNames[static_cast<int>(kind)]);
    // An absent section simply holds no entries, so `{}` is a valid, empty file.
    if (section == root.end()) {
        return true;
    }
    if (!section->is_object()) {
        return false;
    }
    for (const auto& [key, value] : section->items()) {
        std::optional<Prefs::Value> read = ReadValue(kind, value);
        // `out` already holds the earlier sections, so a key found under both `int` and `string`
        // fails here.
        if (!read || out.contains(key)) {
            return false;
        }
        out.emplace(key, std::move(*read));
    }
    return true;
}

} // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value != nullptr ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value != nullptr ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        std::string line = "preferences: a non-finite value for ";
        line += key;
        line += " is not stored";
        Log::Warning(line);
        return;
    }
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) {
    const Entries& entries = Loaded().m_Entries;
    return entries.find(key) != entries.end();
}

void Prefs::DeleteKey(std::string_view key) {
    Store& store = Loaded();
    const auto it = store.m_Entries.find(key);
    // Deleting an absent key changes nothing and must not cause a write.
    if (it != store.m_Entries.end()) {
        store.m_Entries.erase(it);
        store.m_Dirty = true;
    }
}

bool Prefs::Save() {
    Store& store = Loaded();
    if (!store.m_Dirty) {
        return true;
    }
    const std::filesystem::path path = FilePath();
    // On failure m_Dirty stays set, so a later Save tries again.
    if (!Files::WriteAtomic(path, Serialize(store.m_Entries))) {
        std::string line = "preferences: could not write ";
        line += path.string();
        Log::Error(line);
        return false;
    }
    store.m_Dirty = false;
    return true;
}

// Unsaved changes are lost, so call Save first if they matter. TheStore is used instead of Loaded
// to avoid reading a file just to forget it.
void Prefs::Reload() {
    Store& store = TheStore();
    store.m_Loaded = false;
    store.m_Dirty = false;
    store.m_Entries.clear();
}

std::filesystem::path Prefs::FilePath() {
    return Paths::PersistentDataDir() / kFileName;
}

std::optional<Prefs::Entries> Prefs::Parse(std::string_view text) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        return std::nullopt;
    }
    Entries entries;
    for (const Kind kind : {Kind::Int, Kind::Float, Kind::String}) {
        if (!ReadSection(root, kind, entries)) {
            return std::nullopt;
        }
    }
    return entries;
}

std::string Prefs::Serialize(const Entries& entries) {
    nlohmann::json root = nlohmann::json::object();
    // Creating the sections first puts all three in the file, even when empty.
    for (const char* name : kSectionNames) {
        root[name] = nlohmann::json::object();
    }
    for (const auto& entry : entries) {
        nlohmann::json& slot = root[kSectionNames[entry.second.index()]][entry.first];
        // Assigning the held type keeps the JSON kind: an int is written as an integer, a float as
        // a floating-point number.
        std::visit([&](const auto& v) { slot = v; }, entry.second);
    }
    // Invalid UTF-8 in a key or text must not make the write throw: it is stored replaced.
    return root.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
}

} // namespace eng
