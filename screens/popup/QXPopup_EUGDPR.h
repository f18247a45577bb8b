#pragma once

#include "engine/core/Ref.h"
#include "screens/popup/QXGDPRPopupType.h"
#include "screens/popup/QXPopupObject.h"

#include <vector>

// Asks for the player's GDPR consent, or whether to withdraw it, in one of
// three layouts. The first start's layout cannot be closed: the player agrees
// or disagrees.
class QXPopup_EUGDPR : public QXPopupObject {
public:
    class Data : public QXPopupData {
    public:
        Data(QXGDPRPopupType popupType, bool showCloseButton)
            : QXPopupData(QXPopupType::GDPR), PopupType(popupType), ShowCloseButton(showCloseButton) {}

        QXGDPRPopupType PopupType;
        bool ShowCloseButton;
    };

    void Describe(eng::Fields& fields) override;

    void OnClick_Close();
    void OnClick_Confirm() { Confirm(); }
    void OnClickLearnMore();
    void UpdateUIState();

protected:
    bool OnInitialize() override { return true; }
    bool OnShow(const std::shared_ptr<QXPopupData>& request) override;
    bool IsValidData(const QXPopupData* request) const override;
    bool OnEscape() override;

private:
    eng::Ref<eng::Object> m_CloseButton;
    std::vector<eng::Ref<eng::Object>> m_ButtonGroupContainer;
};
