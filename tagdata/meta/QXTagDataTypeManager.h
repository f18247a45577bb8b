#pragma once

#include "tagdata/meta/QXTagTypeInfo.h"

#include <string_view>

namespace QXTag {

// Full type name to type: how a name read from a file becomes a class again.
class QXTagDataTypeManager {
public:
    static bool Register(const QXTagTypeInfo& type);
    static const QXTagTypeInfo* FindType(std::string_view fullName);
};

} // namespace QXTag
