#include "screens/popup/QXPopup_CommonAutoHide.h"

#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Label.h"

void QXPopup_CommonAutoHide::Describe(eng::Fields& fields) {
    QXPopupObject::Describe(fields);
    fields("m_PositionTransform", m_PositionTransform);
    fields("m_ContextLabel", m_ContextLabel);
    fields("m_ShowTweenDuration", m_ShowTweenDuration);
    fields("m_HideTweenDuration", m_HideTweenDuration);
    fields("m_DelayHideTime", m_DelayHideTime);
}

bool QXPopup_CommonAutoHide::IsValidData(const QXPopupData* request) const {
    return dynamic_cast<const Data*>(request) != nullptr;
}

bool QXPopup_CommonAutoHide::OnShow(const std::shared_ptr<QXPopupData>&) {
    UpdateUIState();
    // The framework then fades in a toast that was not shown; one shown keeps
    // its look and only starts its time again.
    SetDuration(m_ShowTweenDuration);
    StopTask(m_HideTask);
    m_HideTask = StartTask(HideAfterDelay());
    return true;
}

void QXPopup_CommonAutoHide::UpdateUIState() {
    const Data* data = GetData<Data>();
    if (data == nullptr) {
        return;
    }
    if (m_ContextLabel) {
        m_ContextLabel->SetText(data->Text);
        // A label draws from its top edge: as tall as its lines, it stands in
        // the middle of the plate however many there are.
        m_ContextLabel->SetHeight(m_ContextLabel->PrintedSize().y);
    }
    if (m_PositionTransform) {
        m_PositionTransform->GetTransform().SetLocalPosition(data->LocalPos);
    }
}

eng::Task QXPopup_CommonAutoHide::HideAfterDelay() {
    co_await eng::Seconds(m_DelayHideTime);
    co_await eng::EndOfFrame();
    m_HideTask = 0;
    SetDuration(m_HideTweenDuration);
    CloseDirect();
}

void QXPopup_CommonAutoHide::OnRelease() {
    StopTask(m_HideTask);
    m_HideTask = 0;
}
