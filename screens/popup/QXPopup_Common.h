#pragma once

#include "engine/core/Ref.h"
#include "screens/popup/QXCommonPopupType.h"
#include "screens/popup/QXPopupObject.h"

#include <string>
#include <utility>
#include <vector>

namespace tk {
class Label;
}
class QXUISound;

// A title and a text with one of three button groups: the base of every
// question the game asks.
class QXPopup_Common : public QXPopupObject {
public:
    class Data : public QXPopupData {
    public:
        Data(QXCommonPopupType buttonGroup, std::string title, std::string text, bool muteYesSound)
            : QXPopupData(QXPopupType::Common), ButtonGroup(buttonGroup), Title(std::move(title)),
              Text(std::move(text)), MuteYesSound(muteYesSound) {}

        QXCommonPopupType ButtonGroup;
        std::string Title;
        std::string Text;
        bool MuteYesSound;
    };

    void Describe(eng::Fields& fields) override;

    // With the confirm group, closing is confirming.
    void OnClick_Close();
    void UpdateUIState();

protected:
    bool OnInitialize() override { return true; }
    bool OnShow(const std::shared_ptr<QXPopupData>& request) override;
    bool IsValidData(const QXPopupData* request) const override;
    bool OnEscape() override;

private:
    eng::Ref<tk::Label> m_NameLabel;
    eng::Ref<tk::Label> m_ContextLabel;
    eng::Ref<QXUISound> m_YesButtonSound;
    std::vector<eng::Ref<eng::Object>> m_ButtonGroupContainer;
};
