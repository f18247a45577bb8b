#pragma once

#include "screens/popup/QXPopupData.h"

#include <glm/vec3.hpp>
#include <string>
#include <utility>

// The toast: a short text at a place of its own that fades in and out by
// itself and takes no input.
class QXPopup_CommonAutoHide {
public:
    class Data : public QXPopupData {
    public:
        Data(const glm::vec3& localPos, std::string text)
            : QXPopupData(QXPopupType::CommonAutoHide), LocalPos(localPos), Text(std::move(text)) {}

        glm::vec3 LocalPos{0.0f};
        std::string Text;
    };
};
