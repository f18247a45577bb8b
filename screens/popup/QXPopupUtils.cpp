/*
 * Passes popup calls on to the popup manager and builds the ready-made requests: questions, errors
 * and toasts. A builder creates the data object of its popup's kind, attaches the yes and no
 * responses and moves it into OpenPopup. The fixed errors go through OpenFixedErrorPopup to
 * OpenErrorPopup, and the toasts end in ShowToast. The manager is looked up again on each call, so
 * no pointer to it is kept here.
 */
#include "screens/popup/QXPopupUtils.h"

#include "app/input/QXInputLocker.h"
#include "app/text/QXTextFormat.h"
#include "app/text/QXTextLookup.h"
#include "app/time/QXTime.h"
#include "meta/contents/QXContentsLogic.h"
#include "meta/option/QXGDPRLocalData.h"
#include "screens/popup/QXPopupManager.h"
#include "screens/popup/QXPopup_Common.h"
#include "screens/popup/QXPopup_CommonAutoHide.h"
#include "screens/popup/QXPopup_EUGDPR.h"
#include "screens/popup/QXPopup_Error.h"

#include <utility>

namespace {

// An id that the lookup has no text for falls back to the literal here, so the builders below can
// go on without testing an optional.
std::string Text(uint32_t id) {
    return QXTextLookup::GetText(id).value_or("");
}

} // namespace

bool QXPopupUtils::OpenPopup(std::shared_ptr<QXPopupData> request) {
    QXPopupManager* manager = QXPopupManager::Instance();
    // False has two causes the caller cannot tell apart: there is no manager, or the manager did
    // not open the popup.
    return manager != nullptr && manager->OpenPopup(std::move(request));
}

bool QXPopupUtils::ClosePopup(QXPopupType type) {
    QXPopupManager* manager = QXPopupManager::Instance();
    return manager != nullptr && manager->ClosePopup(type);
}

bool QXPopupUtils::RefreshPopup(QXPopupType type) {
    QXPopupManager* manager = QXPopupManager::Instance();
    return manager != nullptr && manager->RefreshPopup(type);
}

bool QXPopupUtils::IsShowPopup(QXPopupType type) {
    const QXPopupManager* manager = QXPopupManager::Instance();
    return manager != nullptr && manager->IsShowPopup(type);
}

int QXPopupUtils::GetOpenPopupCount() {
    const QXPopupManager* manager = QXPopupManager::Instance();
    return manager != nullptr ? manager->GetOpenPopupCount() : 0;
}

bool QXPopupUtils::CloseAllPopups() {
    QXPopupManager* manager = QXPopupManager::Instance();
    return manager != nullptr && manager->CloseAllPopups();
}

bool QXPopupUtils::UpdatePopupData(QXPopupType type, QXPopupData& request) {
    QXPopupManager* manager = QXPopupManager::Instance();
    return manager != nullptr && manager->UpdatePopupData(type, request);
}

// The part of GetPopup that needs the manager, kept out of the header's template. A null result
// passes through the template's dynamic_cast as null.
QXPopupObject* QXPopupUtils::FindPopup(QXPopupType type) {
    const QXPopupManager* manager = QXPopupManager::Instance();
    return manager != nullptr ? manager->GetPopup(type) : nullptr;
}

bool QXPopupUtils::OpenCommonPopup(std::string title, std::string text, QXCommonPopupType buttonGroup,
                                   QXPopupData::FNResponse onYes, QXPopupData::FNResponse onNo,
                                   bool muteYesSound) {
    auto request =
        std::make_shared<QXPopup_Common::Data>(buttonGroup, std::move(title), std::move(text), muteYesSound);
    request->SetResponse(std::move(onYes), std::move(onNo));
    return OpenPopup(std::move(request));
}

bool QXPopupUtils::OpenErrorPopup(std::string title, std::string text, QXPopupData::FNResponse response) {
    // Both resets take effect before the request is handed over, and they stay in effect even when
    // the popup then fails to open.
    QXTime::SetTimeScale(1.0f);
    QXInputLocker::UnLockAllShared();
    auto request = std::make_shared<QXPopup_Error::Data>(std::move(title), std::move(text));
    // One response serves both answers, so it is passed by copy; moving it into the first argument
    // could leave the second one empty.
    request->SetResponse(response, response);
    return OpenPopup(std::move(request));
}

bool QXPopupUtils::OpenFixedErrorPopup(uint32_t textId, std::function<void()> onConfirm) {
    QXPopupData::FNResponse response;
    // Without an action the response stays empty. Wrapping an empty std::function in the lambda
    // would give a response that looks callable but throws when it runs.
    if (onConfirm) {
        response = [onConfirm = std::move(onConfirm)](QXPopupData&) { onConfirm(); };
    }
    return OpenErrorPopup(Text(ErrorTitleTextId), Text(textId), std::move(response));
}

bool QXPopupUtils::OpenStageLoadErrorPopup(std::function<void()> onConfirm) {
    return OpenFixedErrorPopup(StageLoadErrorTextId, std::move(onConfirm));
}

bool QXPopupUtils::OpenOfflineErrorPopup(std::function<void()> onConfirm) {
    return OpenFixedErrorPopup(OfflineTextId, std::move(onConfirm));
}

bool QXPopupUtils::OpenNotReadyErrorPopup(std::function<void()> onConfirm) {
    return OpenFixedErrorPopup(NotReadyTextId, std::move(onConfirm));
}

bool QXPopupUtils::OpenExitAppPopup() {
    // The final true mutes the yes button's own sound. No has a response that does nothing, so
    // declining just closes the question.
    return OpenCommonPopup(
        Text(ErrorTitleTextId), Text(ExitAppTextId), QXCommonPopupType::YesNo,
        [](QXPopupData&) { QXContentsLogic::PrepareQuit(); }, [](QXPopupData&) {}, true);
}

bool QXPopupUtils::OpenGDPRWithdrawPopup() {
    // The close button is hidden, but the popup's OnEscape still closes it with no, because only
    // the AppStart layout refuses to close.
    auto request = std::make_shared<QXPopup_EUGDPR::Data>(QXGDPRPopupType::YesNo, false);
    request->SetResponse(
        [](QXPopupData&) {
            // The flag changes before the quit is prepared, so that anything the quit reads or
            // saves already sees the withdrawal.
            QXGDPRLocalData::SetAgreed(false);
            QXContentsLogic::PrepareQuit();
        },
        [](QXPopupData&) {});
    return OpenPopup(std::move(request));
}

void QXPopupUtils::ShowToast(std::string text, const glm::vec3& localPosition, bool replace) {
    if (IsShowPopup(QXPopupType::CommonAutoHide)) {
        if (!replace) {
            return;
        }
        ClosePopup(QXPopupType::CommonAutoHide);
    }
    auto request = std::make_shared<QXPopup_CommonAutoHide::Data>(localPosition, std::move(text));
    request->SetResponse([](QXPopupData&) {}, [](QXPopupData&) {});
    // The result is dropped: a toast that cannot be opened is skipped, and the caller is not told.
    OpenPopup(std::move(request));
}

void QXPopupUtils::ShowTimedToast(const std::string& text, const glm::vec3& localPosition) {
    // With the date D, the title T and the text "Saved" the toast reads D on its first line and
    // "[T]Saved" on its second.
    ShowToast(QXTextFormat::Format("{0}\n[{1}]{2}", QXTime::GetTodayText(), Text(AppTitleTextId), text),
              localPosition, true);
}

void QXPopupUtils::ShowNotReadyToast() {
    ShowToast(Text(NotReadyTextId), glm::vec3(0.0f), true);
}

bool QXPopupUtils::OpenPurchaseErrorPopup(const std::string& errorCode) {
    // The code stands in brackets after a blank line: for the code "E1" and a label L the last
    // line is "[L E1]".
    std::string text = QXTextFormat::Format("{0}\n\n[{1} {2}]", Text(PurchaseErrorTextId),
                                            Text(PurchaseErrorCodeTextId), errorCode);
    return OpenErrorPopup(Text(ErrorTitleTextId), std::move(text), nullptr);
}

bool QXPopupUtils::OpenYesNoResultPopup(std::function<void(bool)> onResult) {
    // Builds the response for a fixed answer: answer(true) reports true whenever it is called.
    // Each response holds its own copy of onResult, because it outlives this call and because the
    // original is still needed below when the popup does not open.
    const auto answer = [onResult](bool yes) {
        return [onResult, yes](QXPopupData&) {
            if (onResult) {
                onResult(yes);
            }
        };
    };
    if (OpenCommonPopup(Text(YesNoResultTitleTextId), Text(YesNoResultTextId), QXCommonPopupType::YesNo,
                        answer(true), answer(false), true)) {
        return true;
    }
    // Here the callback runs inside this call, before it returns. A caller that gets false back
    // has already had its answer and must not report it a second time.
    if (onResult) {
        onResult(false);
    }
    return false;
}

void QXPopupUtils::ShowOfflineToast() {
    ShowToast(Text(OfflineTextId), glm::vec3(0.0f), true);
}

void QXPopupUtils::ShowAdsLoadingToast() {
    ShowToast(Text(AdsLoadingTextId), glm::vec3(0.0f), true);
}

void QXPopupUtils::ShowAdsFailedToast() {
    ShowToast(Text(AdsFailedTextId), glm::vec3(0.0f), true);
}

void QXPopupUtils::ShowAdsCanceledToast() {
    ShowToast(Text(AdsCanceledTextId), glm::vec3(0.0f), true);
}
