/*
 * Plain record of one tutorial indicator's settings: its visibility, shape, position, size,
 * collider and target name. A new object is hidden, has zero sizes and names no target until its
 * members are filled.
 */
#pragma once

#include "screens/tutorial/data/QXTutorialIndicatorShapeType.h"
#include "screens/tutorial/data/QXTutorialOperatorTextBoxAnchorType.h"
#include "tagdata/core/QXTagData.h"

#include <string>

class QXTutorialSequenceIndicatorData : public QXTag::QXTagData {
    QX_TAG_RECORD(QXTutorialSequenceIndicatorData)

public:
    bool IsShow = false;
    bool IsHideTexture = false;
    QXTutorialIndicatorShapeType ShapeType = QXTutorialIndicatorShapeType::Round;
    float CenterPositionX = 0.0f;
    float CenterPositionY = 0.0f;
    float TargetOffsetPositionX = 0.0f;
    float TargetOffsetPositionY = 0.0f;
    float SizeX = 0.0f;
    float SizeY = 0.0f;
    float ColliderSizeX = 0.0f;
    float ColliderSizeY = 0.0f;
    std::string TargetName;
    QXTutorialOperatorTextBoxAnchorType AnchorType = QXTutorialOperatorTextBoxAnchorType::None;
};
