/*
 * Binds the preload path list to its template field name.
 */
#include "app/resources/QXResourceCacheInitializer.h"

#include "engine/templates/Fields.h"

void QXResourceCacheInitializer::Describe(eng::Fields& fields) {
    fields("m_InitObjectPathList", m_InitObjectPathList);
}
