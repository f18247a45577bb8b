#pragma once

#include "app/scene/manager/QXSceneFrameworkBaseManager.h"

// The game's manager: its scene registrations, and the app's pause and quit
// handed on to every held framework.
class QXSceneFrameworkManager : public QXSceneFramework::QXSceneFrameworkBaseManager {
public:
    void RegisterScenes() override;
    QXSceneDefines::QXSceneType CurrentSceneType() const;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
