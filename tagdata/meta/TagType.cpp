/*
 * Turns a TagType into its name by using the enumerator's number as the index into a fixed table.
 */
#include "tagdata/meta/TagType.h"

#include <array>

namespace QXTag {

std::string_view TagTypeName(TagType type) {
    // Names must stand in enumerator order. Since MaxCount sets the size, too many names fail to
    // compile, while missing ones leave empty entries at the end.
    static constexpr std::array<std::string_view, static_cast<size_t>(TagType::MaxCount)> names = {
        "None", "Int",    "Int64",    "UInt",     "UInt64", "Float",   "Double",     "String",
        "Bool", "Prefab", "Sound",    "Material", "Shader", "Texture", "Category",   "Map",
        "List", "Class",  "UniqueID", "Sprite",   "Atlas",  "Enum",    "Translation"};
    const auto index = static_cast<size_t>(type);
    // A negative number becomes a huge size_t, so this one test covers both ends.
    return index < names.size() ? names[index] : std::string_view{};
}

} // namespace QXTag
