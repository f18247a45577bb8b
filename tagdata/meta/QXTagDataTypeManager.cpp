#include "tagdata/meta/QXTagDataTypeManager.h"

#include <string_view>
#include <unordered_map>

namespace QXTag {

namespace {

// Keys view the names held by the registered type descriptions, which live for the whole process.
std::unordered_map<std::string_view, const QXTagTypeInfo*>& Types() {
    static std::unordered_map<std::string_view, const QXTagTypeInfo*> types;
    return types;
}

} // namespace

bool QXTagDataTypeManager::Register(const QXTagTypeInfo& type) {
    return Types().emplace(std::string_view(type.Name), &type).second;
}

const QXTagTypeInfo* QXTagDataTypeManager::FindType(std::string_view fullName) {
    const auto& types = Types();
    const auto it = types.find(fullName);
    return it == types.end() ? nullptr : it->second;
}

} // namespace QXTag
