/*
 * Binds scene types to framework factories and hands the app's pause and quit on, first to the
 * current framework and then to the sub-frameworks in index order. Without a current framework the
 * scene type reads as None, while the sub-frameworks still get both events.
 */
#include "app/scene/manager/QXSceneFrameworkManager.h"

#include "app/scene/QXSceneFramework_DevStage.h"
#include "app/scene/QXSceneFramework_InGame.h"

void QXSceneFrameworkManager::RegisterScenes() {
    RegisterScene<QXSceneFramework_InGame>(QXSceneDefines::QXSceneType::InGame);
    // Without the request, InGame is the one type registered here and neither Tool nor InField
    // gets a factory.
    if (QXSceneFramework_DevStage::IsRequested()) {
        RegisterScene<QXSceneFramework_DevStage>(QXSceneDefines::QXSceneType::Tool);
        // There is no field yet: the way back from a stage leads into the next one.
        RegisterScene<QXSceneFramework_DevStage>(QXSceneDefines::QXSceneType::InField);
    }
}

QXSceneDefines::QXSceneType QXSceneFrameworkManager::CurrentSceneType() const {
    const auto* current = CurrentFramework();
    return current != nullptr ? current->SceneType() : QXSceneDefines::QXSceneType::None;
}

void QXSceneFrameworkManager::OnApplicationPause(bool paused) {
    if (auto* current = CurrentFramework(); current != nullptr) {
        current->OnAppPause(paused);
    }
    // Runs whether or not a current framework exists, since sub-frameworks are held apart from it.
    for (int i = 0; i < GetSubFrameworkCount(); ++i) {
        if (auto* sub = GetSubFramework(i); sub != nullptr) {
            sub->OnAppPause(paused);
        }
    }
}

void QXSceneFrameworkManager::OnApplicationQuit() {
    if (auto* current = CurrentFramework(); current != nullptr) {
        current->OnAppQuit();
    }
    for (int i = 0; i < GetSubFrameworkCount(); ++i) {
        if (auto* sub = GetSubFramework(i); sub != nullptr) {
            sub->OnAppQuit();
        }
    }
}
