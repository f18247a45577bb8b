#include "platform/ads/QXUIEditorAds.h"

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"

VORLA_COMPONENT(QXUIEditorAds);

void QXUIEditorAds::Describe(eng::Fields& fields) {
    fields.Method("OnClickClose", [this] { OnClickClose(); });
}
