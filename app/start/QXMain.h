#pragma once

#include "app/scene/QXSceneDefines.h"
#include "engine/core/Component.h"
#include "platform/system/QXSystemInfo.h"

// The boot scene's entry: sets the process-wide state once, creates the scene
// framework manager with the root framework beside it and asks for the start
// scene. A later load of the boot scene changes nothing; the object goes.
class QXMain : public eng::Component {
public:
    static constexpr const char* ManagerObjectName = "SceneFrameworkManager";
    static constexpr float SelfDestroySeconds = 1.0f;

    void Describe(eng::Fields& fields) override;
    void Start() override;

    void SetStartScene(QXSceneDefines::QXSceneType scene) { m_StartScene = scene; }
    void SetTagLoadType(QXTagLoadType type) { m_TagLoadType = type; }

private:
    QXSceneDefines::QXSceneType m_StartScene = QXSceneDefines::QXSceneType::Intro;
    QXTagLoadType m_TagLoadType = QXTagLoadType::Debug;
    bool m_IsToolMode = false;
};
