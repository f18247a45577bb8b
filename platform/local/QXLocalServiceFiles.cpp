/*
 * Builds the folder and file names of the local clients and moves JSON between those files and
 * memory. Reading gives back parsed JSON or nothing, and writing reports failure through its
 * result, so callers handle no parse errors themselves.
 */
#include "platform/local/QXLocalServiceFiles.h"

#include "engine/io/DamagedFile.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"

#include <system_error>

std::filesystem::path QXLocalServiceFiles::ClientDir(std::string_view client) {
    return eng::Paths::PersistentDataDir() / "LocalServices" / std::string(client);
}

// The escape sign is itself escaped, which keeps results distinct: "a b" becomes "a%20b", while
// the text "a%20b" becomes "a%2520b".
std::string QXLocalServiceFiles::EncodeName(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string name;
    name.reserve(text.size());
    for (const char c : text) {
        // A negative char would make the shift below a negative index into Hex.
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

std::optional<nlohmann::json> QXLocalServiceFiles::ReadJson(const std::filesystem::path& path,
                                                            std::string_view reader) {
    const std::optional<std::string> text = eng::Files::ReadAll(path);
    if (!text) {
        return std::nullopt;
    }
    // With false as its last argument, parse returns a discarded value on bad text instead of
    // throwing.
    nlohmann::json value = nlohmann::json::parse(*text, nullptr, false);
    if (value.is_discarded()) {
        eng::DamagedFile::KeepAside(path, reader);
        return std::nullopt;
    }
    return value;
}

bool QXLocalServiceFiles::WriteJson(const std::filesystem::path& path, const nlohmann::json& value,
                                    std::string_view reader) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::string error;
    // The replace handler substitutes bytes that are not UTF-8; the default handler would throw
    // here.
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (eng::Files::WriteAtomic(path, text, false, &error)) {
        return true;
    }
    std::string line(reader);
    line += ": ";
    line += path.string();
    line += " not written: ";
    line += error;
    eng::Log::Warning(line);
    return false;
}
