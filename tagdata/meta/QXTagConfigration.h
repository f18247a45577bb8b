#pragma once

#include "tagdata/meta/QXTagTypeInfo.h"

namespace QXTag {

// Fills the type registry with the plain types, then runs the caller's
// registration. Repeated runs change nothing.
class QXTagConfigration {
public:
    static void Initialize(void (*registerClasses)());
    static void RegisterType(const QXTagTypeInfo& type);
};

} // namespace QXTag
