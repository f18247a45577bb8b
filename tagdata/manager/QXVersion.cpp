/*
 * Hands out one shared version component, instantiated from its template on first use.
 */
#include "tagdata/manager/QXVersion.h"

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"

VORLA_COMPONENT(QXVersion);

QXVersion* QXVersion::GetVersion() {
    static eng::Ref<QXVersion> held;
    if (held) {
        return held.Get();
    }
    eng::Object* object = eng::Instantiate(TemplatePath);
    if (!object) {
        return nullptr;
    }
    QXVersion* version = object->GetComponent<QXVersion>();
    if (!version) {
        // Nothing else refers to the new object, so it is destroyed here; held stays unset and the
        // next call tries again.
        eng::DestroyNow(object);
        return nullptr;
    }
    // Keeps the held component alive when the scene changes.
    object->SetKeepAcrossScenes(true);
    held = eng::Ref<QXVersion>(version);
    return version;
}

void QXVersion::Describe(eng::Fields& fields) {
    fields("BuildVersion", BuildVersion);
}
