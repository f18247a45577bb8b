#pragma once

#include "screens/popup/QXCommonPopupType.h"
#include "screens/popup/QXPopupData.h"
#include "screens/popup/QXPopupType.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QXPopupObject;

// How every subsystem opens popups, through the app's popup manager. Without
// one nothing opens and the calls answer false, 0 or null; the request's
// callbacks are then never called.
class QXPopupUtils {
public:
    static constexpr uint32_t ErrorTitleTextId = 510722;
    static constexpr uint32_t StageLoadErrorTextId = 503042;
    static constexpr uint32_t OfflineTextId = 567298;
    static constexpr uint32_t AdsLoadingTextId = 637186;
    static constexpr uint32_t AdsFailedTextId = 605442;
    static constexpr uint32_t AdsCanceledTextId = 602114;
    static constexpr uint32_t NotReadyTextId = 502530;
    static constexpr uint32_t AppTitleTextId = 628738;
    static constexpr uint32_t ExitAppTextId = 518914;
    // Follows an acceptance: the terms, or push messages switched on.
    static constexpr uint32_t ConsentRecordedTextId = 635906;

    static bool OpenPopup(std::shared_ptr<QXPopupData> request);
    // Hides without an answer.
    static bool ClosePopup(QXPopupType type);
    static bool RefreshPopup(QXPopupType type);
    static bool IsShowPopup(QXPopupType type);
    static int GetOpenPopupCount();
    static bool CloseAllPopups();
    static bool UpdatePopupData(QXPopupType type, QXPopupData& request);
    // The popup of the type as the kind T; null when it is absent or of another kind.
    template <typename T> static T* GetPopup(QXPopupType type) { return dynamic_cast<T*>(FindPopup(type)); }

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
    static bool OpenOfflineErrorPopup(std::function<void()> onConfirm);
    static bool OpenNotReadyErrorPopup(std::function<void()> onConfirm);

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

    // Yes quits the app, its reminders scheduled and its preferences saved.
    static bool OpenExitAppPopup();
    // The consent popup asking whether to withdraw; yes stores the withdrawal
    // and quits the app, no leaves everything as it was.
    static bool OpenGDPRWithdrawPopup();

    // A toast already shown stays as it is unless `replace` closes it first.
    // Its answers do nothing.
    static void ShowToast(std::string text, const glm::vec3& localPosition, bool replace);
    // The text under today's date and the game's name, replacing a toast shown.
    static void ShowTimedToast(const std::string& text, const glm::vec3& localPosition);
    static void ShowNotReadyToast();
    // The fixed toasts of the ads, at the origin, each replacing a toast shown.
    static void ShowOfflineToast();
    static void ShowAdsLoadingToast();
    static void ShowAdsFailedToast();
    static void ShowAdsCanceledToast();

private:
    static QXPopupObject* FindPopup(QXPopupType type);
    static bool OpenFixedErrorPopup(uint32_t textId, std::function<void()> onConfirm);
};
