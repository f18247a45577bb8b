/*
 * Creates the version component from its template on first use and hands the same one out
 * afterwards.
 */
#include "tagdata/game/QXVersion.h"

#include "app/resources/QXPrefabComponent.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/templates/Fields.h"

QXVersion* QXVersion::GetVersion() {
    static eng::Ref<QXVersion> held;
    if (held) {
        return held.Get();
    }
    QXVersion* version = QXPrefabComponent::Instantiate<QXVersion>(TemplatePath);
    // A failure is not remembered, so the next call tries the template again.
    if (!version) {
        return nullptr;
    }
    version->GetObject().SetKeepAcrossScenes(true);
    held = eng::Ref<QXVersion>(version);
    return version;
}

void QXVersion::Describe(eng::Fields& fields) {
    fields("BuildVersion", BuildVersion);
}
