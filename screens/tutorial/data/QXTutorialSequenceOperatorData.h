/*
 * Plain record of how a tutorial operator appears, is placed, speaks and disappears. The defaults
 * describe a hidden operator without text box, colliders or dialog.
 */
#pragma once

#include "screens/tutorial/data/QXTutorialOperatorAppearType.h"
#include "screens/tutorial/data/QXTutorialOperatorDisappearType.h"
#include "screens/tutorial/data/QXTutorialOperatorTextBoxAnchorType.h"
#include "tagdata/core/QXTagData.h"

#include <cstdint>
#include <string>

class QXTutorialSequenceOperatorData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialSequenceOperatorData)

public:
    bool IsShow = false;
    bool IsTextBox = false;
    QXTutorialOperatorTextBoxAnchorType TextboxAnchorType = QXTutorialOperatorTextBoxAnchorType::None;
    bool IsActiveCollider = false;
    bool IsActiveColliderBG = false;
    /* Paired with DialogUID in the class description: the id is the translation key and this
       member is the text that belongs to it. */
    std::string Dialog;
    uint32_t DialogUID = 0;
    float LocalPositionX = 0.0f;
    float LocalPositionY = 0.0f;
    QXTutorialOperatorAppearType AppearType = QXTutorialOperatorAppearType::None;
    QXTutorialOperatorDisappearType DisappearType = QXTutorialOperatorDisappearType::None;
    int32_t BalloonEmptyHeight = 0;
};
