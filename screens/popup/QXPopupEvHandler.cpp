/*
 * Forwards the clicks of a template's buttons to the popup object the template names, as a normal
 * close, an immediate close or a confirm.
 */
#include "screens/popup/QXPopupEvHandler.h"

#include "engine/templates/Fields.h"
#include "screens/popup/QXPopupObject.h"

void QXPopupEvHandler::Describe(eng::Fields& fields) {
    // While this reference is unset, the three click methods do nothing.
    fields("m_PopupObject", m_PopupObject);
    fields.Method("OnClickClose", [this] { OnClickClose(); });
    fields.Method("OnClickCloseImmediate", [this] { OnClickCloseImmediate(); });
    fields.Method("OnClickConfirm", [this] { OnClickConfirm(); });
}

void QXPopupEvHandler::OnClickClose() {
    // Passing false lets the popup play its close animation, if it has one.
    if (m_PopupObject) {
        m_PopupObject->Close(false);
    }
}

void QXPopupEvHandler::OnClickCloseImmediate() {
    if (m_PopupObject) {
        m_PopupObject->Close(true);
    }
}

void QXPopupEvHandler::OnClickConfirm() {
    if (m_PopupObject) {
        m_PopupObject->Confirm();
    }
}
