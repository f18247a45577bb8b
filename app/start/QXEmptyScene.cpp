/*
 * Prepares the screen and locale in Start, then uses the first Update to create the resolution
 * changer and start the task that waits and loads the next scene.
 */
#include "app/start/QXEmptyScene.h"

#include "engine/scene/Scenes.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "platform/system/QXSystemInfo.h"
#include "ui/screen/QXResolutionChanger.h"
#include "ui/screen/QXSafeRect.h"

void QXEmptyScene::Describe(eng::Fields& fields) {
    fields("m_NextSceneName", m_NextSceneName);
    fields("m_NextSceneDelayFrameCount", m_NextSceneDelayFrameCount);
}

void QXEmptyScene::Start() {
    eng::Time::SetTargetFrameRate(60);
    QXSafeRect::Init();
    QXSystemInfo::InitLocale();
}

void QXEmptyScene::Update() {
    if (!m_IsFirstUpdate) {
        return;
    }
    // Cleared before the task starts, so later updates do not start a second load.
    m_IsFirstUpdate = false;
    QXResolutionChanger::Create();
    StartTask(LoadNextScene());
}

eng::Task QXEmptyScene::LoadNextScene() {
    // A count of zero or less loads without waiting.
    for (int i = 0; i < m_NextSceneDelayFrameCount; ++i) {
        co_await eng::EndOfFrame();
    }
    eng::Scenes::Load(m_NextSceneName);
}
