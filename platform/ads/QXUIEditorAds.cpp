/*
 * Registers the close button's handler under the name OnClickClose.
 */
#include "platform/ads/QXUIEditorAds.h"

#include "engine/templates/Fields.h"

void QXUIEditorAds::Describe(eng::Fields& fields) {
    fields.Method("OnClickClose", [this] { OnClickClose(); });
}
