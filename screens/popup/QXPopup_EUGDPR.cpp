/*
 * Shows the GDPR question in the layout its request names and decides whether it may be closed.
 * OnShow switches the button groups and the close button. The close button and the back key then
 * share OnClick_Close, which refuses the AppStart layout.
 */
#include "screens/popup/QXPopup_EUGDPR.h"

#include "engine/core/Object.h"
#include "engine/templates/Fields.h"

void QXPopup_EUGDPR::Describe(eng::Fields& fields) {
    QXPopupObject::Describe(fields);
    fields("m_CloseButton", m_CloseButton);
    fields("m_ButtonGroupContainer", m_ButtonGroupContainer);
    fields.Method("OnClick_Close", [this] { OnClick_Close(); });
    fields.Method("OnClick_Confirm", [this] { OnClick_Confirm(); });
    fields.Method("OnClickLearnMore", [this] { OnClickLearnMore(); });
}

bool QXPopup_EUGDPR::IsValidData(const QXPopupData* request) const {
    return dynamic_cast<const Data*>(request) != nullptr;
}

bool QXPopup_EUGDPR::OnShow(const std::shared_ptr<QXPopupData>&) {
    UpdateUIState();
    return true;
}

void QXPopup_EUGDPR::UpdateUIState() {
    const Data* data = GetData<Data>();
    if (data == nullptr) {
        return;
    }
    // The index in the list is the layout's enum value: for a layout of value 1 slot 1 is shown
    // and the other slots are hidden.
    for (std::size_t i = 0; i < m_ButtonGroupContainer.size(); ++i) {
        if (m_ButtonGroupContainer[i]) {
            m_ButtonGroupContainer[i]->SetActive(static_cast<int>(i) == static_cast<int>(data->PopupType));
        }
    }
    if (m_CloseButton) {
        m_CloseButton->SetActive(data->ShowCloseButton);
    }
}

void QXPopup_EUGDPR::OnClick_Close() {
    const Data* data = GetData<Data>();
    // Tested here as well as by hiding the button, because ShowCloseButton is set independently of
    // the layout and the back key also ends up here.
    if (data != nullptr && data->PopupType != QXGDPRPopupType::AppStart) {
        Close(false);
    }
}

void QXPopup_EUGDPR::OnClickLearnMore() {
    // The game has no privacy page of its own to open: everything the player
    // needs to know is in the popup's text.
}

bool QXPopup_EUGDPR::OnEscape() {
    if (GetData<Data>() == nullptr) {
        return false;
    }
    OnClick_Close();
    // True also in the AppStart layout, where the call above closes nothing.
    return true;
}
