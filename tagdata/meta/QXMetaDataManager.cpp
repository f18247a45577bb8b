/*
 * Resolves a full type name to its record class description through the type registry; other
 * types, unknown names and an empty name give null.
 */
#include "tagdata/meta/QXMetaDataManager.h"

#include "tagdata/meta/QXTagDataTypeManager.h"

namespace QXTag {

const QXMetaClassData* QXMetaDataManager::GetClassData(std::string_view fullName) {
    if (fullName.empty()) {
        return nullptr;
    }
    const QXTagTypeInfo* type = QXTagDataTypeManager::FindType(fullName);
    return type ? type->Class : nullptr;
}

} // namespace QXTag
