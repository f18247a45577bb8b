#pragma once

#include "screens/popup/QXCommonPopupType.h"
#include "screens/popup/QXPopupData.h"

#include <string>
#include <utility>

// A title and a text with one of three button groups: the base of every
// question the game asks.
class QXPopup_Common {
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
};
