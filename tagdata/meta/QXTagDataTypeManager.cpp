#include "tagdata/meta/QXTagDataTypeManager.h"

#include <map>
#include <string>

namespace QXTag {

namespace {

std::map<std::string, const QXTagTypeInfo*, std::less<>>& Types() {
    static std::map<std::string, const QXTagTypeInfo*, std::less<>> types;
    return types;
}

} // namespace

bool QXTagDataTypeManager::Register(const QXTagTypeInfo& type) {
    return Types().emplace(type.Name, &type).second;
}

const QXTagTypeInfo* QXTagDataTypeManager::FindType(std::string_view fullName) {
    const auto& types = Types();
    const auto it = types.find(fullName);
    return it == types.end() ? nullptr : it->second;
}

} // namespace QXTag
