/*
 * Hands the in-game scene its shared stage setting; null sends the player back.
 */
#pragma once

#include "app/scene/args/QXSceneArgumentData.h"

#include <memory>

class QXIngameSettingData;

class QXSceneArgumentData_Ingame : public QXSceneFramework::QXSceneArgumentData {
public:
    std::shared_ptr<QXIngameSettingData> IngameSettingData;
};
