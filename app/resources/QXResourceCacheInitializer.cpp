#include "app/resources/QXResourceCacheInitializer.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"

VORLA_COMPONENT(QXResourceCacheInitializer);

void QXResourceCacheInitializer::Describe(eng::Fields& fields) {
    fields("m_InitObjectPathList", m_InitObjectPathList);
}
