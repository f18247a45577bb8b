/*
 * Collects two agreements, to the terms and to the collection of personal information, and
 * confirms by itself once both are ticked. OnShow loads the texts; each click then flips one flag,
 * redraws the marks and calls CheckComplete. That raises the locker, shows a toast and starts the
 * task that confirms after a delay. A nonzero m_ConfirmTask marks that task as pending. Until both
 * are ticked the back key offers to quit the app.
 */
#include "screens/popup/QXPopup_Terms.h"

#include "app/resources/QXResources.h"
#include "app/text/QXTextFormat.h"
#include "app/text/QXTextLookup.h"
#include "engine/core/Object.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "meta/contents/QXContentsLogic.h"
#include "screens/popup/QXPopupUtils.h"
#include "toolkit/layout/ScrollView.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Sprite.h"

namespace {

std::string Text(uint32_t id) {
    return QXTextLookup::GetText(id).value_or("");
}

} // namespace

void QXPopup_Terms::Describe(eng::Fields& fields) {
    QXPopupObject::Describe(fields);
    fields("m_OffsetTransform", m_OffsetTransform);
    fields("m_TermsLabel", m_TermsLabel);
    fields("m_TermsCheckSprite", m_TermsCheckSprite);
    fields("m_InfoCollectLabel", m_InfoCollectLabel);
    fields("m_InfoCollectCheckSprite", m_InfoCollectCheckSprite);
    fields("m_LockerGroup", m_LockerGroup);
    fields("m_PanelList", m_PanelList);
    fields.Method("OnClickTerms", [this] { OnClickTerms(); });
    fields.Method("OnClickPersonalInfoCollect", [this] { OnClickPersonalInfoCollect(); });
}

bool QXPopup_Terms::IsValidData(const QXPopupData* request) const {
    return dynamic_cast<const Data*>(request) != nullptr;
}

bool QXPopup_Terms::OnShow(const std::shared_ptr<QXPopupData>&) {
    // CheckComplete raises the locker and does not lower it again, so a popup that is shown once
    // more has to start by hiding it.
    if (m_LockerGroup) {
        m_LockerGroup->SetActive(false);
    }
    if (m_TermsLabel) {
        m_TermsLabel->SetText(LoadText(TermsTextName));
    }
    if (m_InfoCollectLabel) {
        m_InfoCollectLabel->SetText(LoadText(InfoCollectTextName));
    }
    UpdateUIState();
    return true;
}

std::string QXPopup_Terms::LoadText(std::string_view name) {
    const std::string path = QXTextFormat::Format("Terms/{0}/{1}", "KOR", name);
    const std::shared_ptr<eng::TextAsset> asset = QXResources::Load<eng::TextAsset>(path);
    // A text that does not load shows the word "empty" in its label, and the popup opens all the
    // same.
    if (!asset) {
        return "empty";
    }
    // Copied into a string of its own, so that the result does not depend on the asset once it is
    // unloaded.
    std::string text(asset->Text());
    // Read once per opening; nothing else needs it kept.
    eng::Resources::Unload(path);
    return text;
}

// Run on opening, to bring the panels back to their start. The clicks call RefreshCheckMarks
// instead, so that ticking a box does not lose the reader's place in the text.
void QXPopup_Terms::UpdateUIState() {
    RefreshCheckMarks();
    for (const eng::Ref<tk::ScrollView>& panel : m_PanelList) {
        if (panel) {
            panel->ResetPosition();
        }
    }
}

void QXPopup_Terms::RefreshCheckMarks() {
    if (m_TermsCheckSprite) {
        m_TermsCheckSprite->GetObject().SetActive(m_IsAgreeTerms);
    }
    if (m_InfoCollectCheckSprite) {
        m_InfoCollectCheckSprite->GetObject().SetActive(m_IsAgreeInfoCollect);
    }
}

void QXPopup_Terms::OnClickTerms() {
    m_IsAgreeTerms = !m_IsAgreeTerms;
    RefreshCheckMarks();
    CheckComplete();
}

void QXPopup_Terms::OnClickPersonalInfoCollect() {
    m_IsAgreeInfoCollect = !m_IsAgreeInfoCollect;
    RefreshCheckMarks();
    CheckComplete();
}

void QXPopup_Terms::CheckComplete() {
    // Ticking the first box returns here, ticking the second goes on. A pending confirm returns as
    // well, so that further clicks cannot start a second task or show the toast again.
    if (!m_IsAgreeTerms || !m_IsAgreeInfoCollect || m_ConfirmTask != 0) {
        return;
    }
    if (m_LockerGroup) {
        m_LockerGroup->SetActive(true);
    }
    // Without an offset transform the toast is placed at the origin.
    const glm::vec3 at =
        m_OffsetTransform ? m_OffsetTransform->GetTransform().LocalPosition() : glm::vec3(0.0f);
    QXPopupUtils::ShowTimedToast(Text(QXPopupUtils::ConsentRecordedTextId), at);
    m_ConfirmTask = StartTask(ConfirmAfterDelay());
}

eng::Task QXPopup_Terms::ConfirmAfterDelay() {
    co_await eng::Seconds(ConfirmDelay);
    co_await eng::EndOfFrame();
    // Cleared before Confirm, so that whatever the confirm sets off finds no task pending. An id
    // left here would make CheckComplete return early from then on.
    m_ConfirmTask = 0;
    Confirm();
}

bool QXPopup_Terms::OnEscape() {
    if (!IsShow()) {
        return false;
    }
    // With both agreements given the confirm has already been started, so the back key asks
    // nothing and still returns true.
    if (!m_IsAgreeTerms || !m_IsAgreeInfoCollect) {
        QXPopupUtils::OpenCommonPopup(
            Text(QXPopupUtils::ErrorTitleTextId), Text(QXPopupUtils::ExitAppTextId), QXCommonPopupType::YesNo,
            [](QXPopupData&) { QXContentsLogic::PrepareQuit(); }, [](QXPopupData&) {}, false);
    }
    return true;
}
