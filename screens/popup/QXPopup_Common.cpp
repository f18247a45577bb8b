/*
 * Fills a question from its request and decides what closing it means. OnShow copies the title,
 * text, button group and sound setting into the widgets bound in Describe. After that the close
 * button and the back key choose their answer by the button group.
 */
#include "screens/popup/QXPopup_Common.h"

#include "app/sound/QXUISound.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"

void QXPopup_Common::Describe(eng::Fields& fields) {
    QXPopupObject::Describe(fields);
    fields("m_NameLabel", m_NameLabel);
    fields("m_ContextLabel", m_ContextLabel);
    fields("m_YesButtonSound", m_YesButtonSound);
    fields("m_ButtonGroupContainer", m_ButtonGroupContainer);
    fields.Method("OnClick_Close", [this] { OnClick_Close(); });
}

bool QXPopup_Common::IsValidData(const QXPopupData* request) const {
    return dynamic_cast<const Data*>(request) != nullptr;
}

bool QXPopup_Common::OnShow(const std::shared_ptr<QXPopupData>&) {
    UpdateUIState();
    return true;
}

void QXPopup_Common::UpdateUIState() {
    const Data* data = GetData<Data>();
    if (data == nullptr) {
        return;
    }
    // The index in the list is the enum's value, so the template's groups must keep the order of
    // QXCommonPopupType. A value past the end of the list leaves each group hidden.
    for (std::size_t i = 0; i < m_ButtonGroupContainer.size(); ++i) {
        if (m_ButtonGroupContainer[i]) {
            m_ButtonGroupContainer[i]->SetActive(static_cast<int>(i) == static_cast<int>(data->ButtonGroup));
        }
    }
    if (m_NameLabel) {
        m_NameLabel->SetText(data->Title);
    }
    if (m_ContextLabel) {
        m_ContextLabel->SetText(data->Text);
    }
    if (m_YesButtonSound) {
        m_YesButtonSound->SetEnabled(!data->MuteYesSound);
    }
}

void QXPopup_Common::OnClick_Close() {
    const Data* data = GetData<Data>();
    if (data == nullptr) {
        return;
    }
    // A group with only a confirm button has no negative answer, so closing it confirms. A press
    // while an animation runs is dropped in that case.
    if (data->ButtonGroup != QXCommonPopupType::Confirm) {
        Close(false);
    } else if (IsAnimationIdle()) {
        Confirm();
    }
}

bool QXPopup_Common::OnEscape() {
    const Data* data = GetData<Data>();
    if (data == nullptr) {
        return false;
    }
    if (data->ButtonGroup != QXCommonPopupType::Confirm) {
        return QXPopupObject::OnEscape();
    }
    if (IsAnimationIdle()) {
        Confirm();
    }
    // True also when a running animation kept the confirm from happening.
    return true;
}
