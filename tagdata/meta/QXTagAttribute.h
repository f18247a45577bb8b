#pragma once

#include "tagdata/meta/QXTagTypeInfo.h"
#include "tagdata/meta/TagType.h"

#include <string>

namespace QXTag {

// The mark of a stored member or class: its value kind, tag name and declared
// type, plus what the kind needs (element, key and value types; the target of a
// string id). The header texts of both file forms come from here.
struct QXTagAttribute {
    TagType Type = TagType::Int;
    std::string PropName;
    const QXTagTypeInfo* RealValueType = nullptr;
    // Tag name of the member that receives the text of a Translation member.
    std::string PropTranslationName;

    const std::string& RealTypeStr() const { return RealValueType->Name; }
    const QXTagTypeInfo* ArgType() const { return RealValueType->Element; }
    const QXTagTypeInfo* ArgKeyType() const { return RealValueType->Key; }
    const QXTagTypeInfo* ArgValueType() const { return RealValueType->Value; }
};

} // namespace QXTag
