#pragma once

#include "tagdata/core/QXTagValue.h"
#include "tagdata/meta/QXMetaData.h"
#include "tagdata/meta/QXTagTypeInfo.h"

#include <string_view>

namespace QXTag {

class QXByteWriter;

// Type-to-kind mapping and value conversions shared by both forms. Parse
// failures throw std::invalid_argument with a short reason; the readers add
// the file and place.
class QXTagParserUtils {
public:
    static TagType GetTagType(const QXTagTypeInfo& type);
    static bool IsClassType(const QXTagTypeInfo& type);
    static bool IsNumberOrBoolType(const QXTagTypeInfo& type);
    static bool IsStringType(const QXTagTypeInfo& type);

    // Writes a plain value in the binary encoding of `type`; nothing for types
    // without one. Throws std::invalid_argument when the value has another type.
    static void WritePrimitive(const QXTagValue& value, const QXTagTypeInfo& type, QXByteWriter& writer);

    static QXTagValue ParseMemberValue(const QXMetaData& member, std::string_view text);
    static QXTagValue ParseValue(const QXTagTypeInfo& type, std::string_view text);

    // The text form of a plain value: decimal numbers, shortest reals that read
    // back exactly, True or False.
    static std::string FormatValue(const QXTagValue& value);
};

} // namespace QXTag
