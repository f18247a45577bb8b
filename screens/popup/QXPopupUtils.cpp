#include "screens/popup/QXPopupUtils.h"

#include "app/input/QXInputLocker.h"
#include "app/text/QXTextFormat.h"
#include "app/text/QXTextLookup.h"
#include "app/time/QXTime.h"
#include "screens/popup/QXPopup_Common.h"
#include "screens/popup/QXPopup_CommonAutoHide.h"
#include "screens/popup/QXPopup_Error.h"

#include <utility>

namespace {

QXPopupUtils::OpenHandler& TheOpenHandler() {
    static QXPopupUtils::OpenHandler handler;
    return handler;
}

QXPopupUtils::TypeHandler& TheShowQuery() {
    static QXPopupUtils::TypeHandler handler;
    return handler;
}

QXPopupUtils::TypeHandler& TheCloseHandler() {
    static QXPopupUtils::TypeHandler handler;
    return handler;
}

std::string Text(uint32_t id) {
    return QXTextLookup::GetText(id).value_or("");
}

} // namespace

bool QXPopupUtils::OpenPopup(std::shared_ptr<QXPopupData> request) {
    if (!request || !TheOpenHandler()) {
        return false;
    }
    return TheOpenHandler()(std::move(request));
}

bool QXPopupUtils::CloseAllPopups() {
    return false;
}

void QXPopupUtils::SetOpenHandler(OpenHandler open) {
    TheOpenHandler() = std::move(open);
}

void QXPopupUtils::SetShowQuery(TypeHandler isShown) {
    TheShowQuery() = std::move(isShown);
}

void QXPopupUtils::SetCloseHandler(TypeHandler close) {
    TheCloseHandler() = std::move(close);
}

bool QXPopupUtils::ClosePopup(QXPopupType type) {
    return TheCloseHandler() && TheCloseHandler()(type);
}

bool QXPopupUtils::IsShowPopup(QXPopupType type) {
    return TheShowQuery() && TheShowQuery()(type);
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
    OpenPopup(std::move(request));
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

bool QXPopupUtils::OpenCommonPopup(std::string title, std::string text, QXCommonPopupType buttonGroup,
                                   QXPopupData::FNResponse onYes, QXPopupData::FNResponse onNo,
                                   bool muteYesSound) {
    auto request =
        std::make_shared<QXPopup_Common::Data>(buttonGroup, std::move(title), std::move(text), muteYesSound);
    request->SetResponse(std::move(onYes), std::move(onNo));
    return OpenPopup(std::move(request));
}

bool QXPopupUtils::OpenErrorPopup(std::string title, std::string text, QXPopupData::FNResponse response) {
    QXTime::SetTimeScale(1.0f);
    QXInputLocker::UnLockAllShared();
    auto request = std::make_shared<QXPopup_Error::Data>(std::move(title), std::move(text));
    request->SetResponse(response, response);
    return OpenPopup(std::move(request));
}

bool QXPopupUtils::OpenStageLoadErrorPopup(std::function<void()> onConfirm) {
    QXPopupData::FNResponse response;
    if (onConfirm) {
        response = [onConfirm = std::move(onConfirm)](QXPopupData&) { onConfirm(); };
    }
    return OpenErrorPopup(Text(ErrorTitleTextId), Text(StageLoadErrorTextId), std::move(response));
}

bool QXPopupUtils::OpenPurchaseErrorPopup(const std::string& errorCode) {
    std::string text = QXTextFormat::Format("{0}\n\n[{1} {2}]", Text(PurchaseErrorTextId),
                                            Text(PurchaseErrorCodeTextId), errorCode);
    return OpenErrorPopup(Text(ErrorTitleTextId), std::move(text), nullptr);
}

bool QXPopupUtils::OpenYesNoResultPopup(std::function<void(bool)> onResult) {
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
    if (onResult) {
        onResult(false);
    }
    return false;
}
