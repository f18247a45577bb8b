#pragma once

#include "tagdata/meta/TagType.h"

#include <string>

namespace QXTag {

class QXMetaClassData;
class QXTagEnumInfo;

// What the formats need to know of a declared type: its full name (written in
// headers and looked up in the type registry) and its shape.
struct QXTagTypeInfo {
    enum class Kind { Plain = 0, Enum = 1, List = 2, Map = 3, Record = 4, MaxCount = 5 };

    std::string Name;
    Kind TypeKind = Kind::Plain;
    // The tag kind of a plain value of this type; None for types the formats
    // have no plain encoding for (16-bit integers).
    TagType PlainTagType = TagType::None;
    const QXTagTypeInfo* Element = nullptr; // List
    const QXTagTypeInfo* Key = nullptr;     // Map
    const QXTagTypeInfo* Value = nullptr;   // Map
    const QXMetaClassData* Class = nullptr; // Record
    const QXTagEnumInfo* EnumInfo = nullptr;
};

} // namespace QXTag
