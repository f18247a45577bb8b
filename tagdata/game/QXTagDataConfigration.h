#pragma once

#include "tagdata/meta/QXMetaClassData.h"

#include <vector>

namespace QXTag {

// Registers every data class of the game with the type registry.
class QXTagDataConfigration {
public:
    static void Initialize();
    static void RegisterAll();
    // Every data class, in registration order.
    static const std::vector<const QXMetaClassData*>& Classes();
};

} // namespace QXTag
