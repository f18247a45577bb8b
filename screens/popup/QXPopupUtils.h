#pragma once

#include "screens/popup/QXCommonPopupType.h"
#include "screens/popup/QXPopupData.h"
#include "screens/popup/QXPopupType.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// How every subsystem opens popups. Until a popup manager is attached nothing
// opens and the call answers false; the request's callbacks are then never called.
class QXPopupUtils {
public:
    // What the popup manager does with a request: show it, or refresh it when
    // its popup is already shown; false when it cannot.
    using OpenHandler = std::function<bool(std::shared_ptr<QXPopupData>)>;
    // What the popup manager answers for a type: whether its popup is shown, and
    // closing it without an answer (true when it was shown).
    using TypeHandler = std::function<bool(QXPopupType)>;

    static constexpr uint32_t ErrorTitleTextId = 510722;
    static constexpr uint32_t StageLoadErrorTextId = 503042;
    static constexpr uint32_t OfflineTextId = 567298;
    static constexpr uint32_t AdsLoadingTextId = 637186;
    static constexpr uint32_t AdsFailedTextId = 605442;
    static constexpr uint32_t AdsCanceledTextId = 602114;

    static bool OpenPopup(std::shared_ptr<QXPopupData> request);
    // Hides every shown popup without an answer; until a popup manager is
    // attached none is shown, and it answers false.
    static bool CloseAllPopups();
    static bool ClosePopup(QXPopupType type);
    static bool IsShowPopup(QXPopupType type);

    // A toast already shown stays as it is unless `replace` closes it first.
    // Its answers do nothing.
    static void ShowToast(std::string text, const glm::vec3& localPosition, bool replace);
    // The fixed toasts, at the origin, each replacing a toast shown.
    static void ShowOfflineToast();
    static void ShowAdsLoadingToast();
    static void ShowAdsFailedToast();
    static void ShowAdsCanceledToast();

    // Yes and confirm answer onYes; no, close and the back key answer onNo.
    static bool OpenCommonPopup(std::string title, std::string text, QXCommonPopupType buttonGroup,
                                QXPopupData::FNResponse onYes, QXPopupData::FNResponse onNo,
                                bool muteYesSound);

    // The time scale goes back to 1 and every input lock is released first, so
    // that an error can always be read and answered. Both answers call the
    // response.
    static bool OpenErrorPopup(std::string title, std::string text, QXPopupData::FNResponse response);
    // The stage a player asked for cannot be set up; either answer runs the
    // confirm action when one is given.
    static bool OpenStageLoadErrorPopup(std::function<void()> onConfirm);

    static constexpr uint32_t PurchaseErrorTextId = 512258;
    static constexpr uint32_t PurchaseErrorCodeTextId = 635650;
    static constexpr uint32_t YesNoResultTitleTextId = 1189120;
    static constexpr uint32_t YesNoResultTextId = 1189376;

    // A purchase that failed, with the failure's name as its code; the answer
    // does nothing.
    static bool OpenPurchaseErrorPopup(const std::string& errorCode);
    // Yes answers true; no and every other close answer false. A question that
    // cannot be shown answers false at once.
    static bool OpenYesNoResultPopup(std::function<void(bool)> onResult);

    // The popup manager attaches itself here; empty handlers detach it.
    static void SetOpenHandler(OpenHandler open);
    static void SetShowQuery(TypeHandler isShown);
    static void SetCloseHandler(TypeHandler close);
};
