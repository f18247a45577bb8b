#pragma once

#include "screens/popup/QXPopupData.h"

#include <string>
#include <utility>

// A title and a message with a single button; closing and confirming give the
// same answer.
class QXPopup_Error {
public:
    class Data : public QXPopupData {
    public:
        Data(std::string title, std::string text)
            : QXPopupData(QXPopupType::Error), Title(std::move(title)), Text(std::move(text)) {}

        std::string Title;
        std::string Text;
    };
};
