#pragma once

#include "tagdata/meta/QXMetaClassData.h"

#include <string_view>

namespace QXTag {

// Class descriptions by full type name. Descriptions are built once, at
// registration, and live for the whole process.
class QXMetaDataManager {
public:
    static const QXMetaClassData* GetClassData(std::string_view fullName);
};

} // namespace QXTag
