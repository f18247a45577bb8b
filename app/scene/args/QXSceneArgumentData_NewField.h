/*
 * Tells the field scene what to show after a switch; the defaults are Home, the Normal list and no
 * show animation.
 */
#pragma once

#include "app/scene/args/LevelselectStageListType.h"
#include "app/scene/args/QXFieldContentsType.h"
#include "app/scene/args/QXSceneArgumentData.h"

class QXSceneArgumentData_NewField : public QXSceneFramework::QXSceneArgumentData {
public:
    bool IsPlayShowAnimation = false;
    QXFieldContentsType ShowFieldContentsType = QXFieldContentsType::Home;
    LevelselectStageListType LevelSelectStageListType = LevelselectStageListType::Normal;
};
