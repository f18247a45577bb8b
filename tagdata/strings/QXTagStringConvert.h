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
};

} // namespace QXTag
