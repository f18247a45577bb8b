#pragma once

#include "tagdata/strings/QXStringManager.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QXTag {

// The game-wide text lookup by string id, over the loaded set's string table.
class QXTagStringConvert {
public:
    // None without a table; empty for id 0; "[EmptyString] <id>" for an entry
    // without text in the current language; "[EmptyString]" for an unknown id.
    static std::optional<std::string> GetText(const QXStringManager* strings, uint32_t id);
    // Editor edits; nothing without a table, and SetText nothing for id 0.
    static void SetText(QXStringManager* strings, uint32_t id, const std::string& text);
    // The new id, or 0 without a table or outside editor mode.
    static uint32_t AddTextWithNewId(QXStringManager* strings, const std::string& text);
    static void RemoveText(QXStringManager* strings, uint32_t id);
};

} // namespace QXTag
