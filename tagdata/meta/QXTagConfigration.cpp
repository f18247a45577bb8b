/*
 * Fills the type registry in two steps: the built-in types first, then whatever the caller's
 * callback adds, so the callback can already look up the built-in names.
 */
#include "tagdata/meta/QXTagConfigration.h"

#include "tagdata/meta/QXTagDataTypeManager.h"
#include "tagdata/meta/QXTagTypeOf.h"

namespace QXTag {

void QXTagConfigration::Initialize(void (*registerClasses)()) {
    RegisterType(QXTagTypeOf<float>());
    RegisterType(QXTagTypeOf<int32_t>());
    RegisterType(QXTagTypeOf<int16_t>());
    RegisterType(QXTagTypeOf<int64_t>());
    RegisterType(QXTagTypeOf<uint32_t>());
    RegisterType(QXTagTypeOf<uint16_t>());
    RegisterType(QXTagTypeOf<uint64_t>());
    RegisterType(QXTagTypeOf<double>());
    RegisterType(QXTagTypeOf<std::string>());
    RegisterType(QXTagTypeOf<bool>());
    // This one is entered under the composed name "List[String]".
    RegisterType(QXTagTypeOf<std::vector<std::string>>());
    // A null callback is accepted and leaves just the types above registered.
    if (registerClasses) {
        registerClasses();
    }
}

void QXTagConfigration::RegisterType(const QXTagTypeInfo& type) {
    QXTagDataTypeManager::Register(type);
}

} // namespace QXTag
