/*
 * Writes the request's title and message into the labels, skipping a label the template leaves
 * unset, and passes the back key to the base class only while there is an error request.
 */
#include "screens/popup/QXPopup_Error.h"

#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"

void QXPopup_Error::Describe(eng::Fields& fields) {
    QXPopupObject::Describe(fields);
    fields("m_NameLabel", m_NameLabel);
    fields("m_ContextLabel", m_ContextLabel);
}

bool QXPopup_Error::IsValidData(const QXPopupData* request) const {
    return dynamic_cast<const Data*>(request) != nullptr;
}

// The request is read through GetData and not from the parameter, so it has to be in place before
// this runs.
bool QXPopup_Error::OnShow(const std::shared_ptr<QXPopupData>&) {
    UpdateUIState();
    return true;
}

void QXPopup_Error::UpdateUIState() {
    const Data* data = GetData<Data>();
    if (data == nullptr) {
        return;
    }
    if (m_NameLabel) {
        m_NameLabel->SetText(data->Title);
    }
    if (m_ContextLabel) {
        m_ContextLabel->SetText(data->Text);
    }
}

bool QXPopup_Error::OnEscape() {
    return GetData<Data>() != nullptr && QXPopupObject::OnEscape();
}
