/*
 * Drives the loading screen on behalf of the load process, through an IQXUILoading made by the
 * factory or, with none set, by the adapter. The calls ask Loading() first, so with no screen, or
 * once its object is gone, shows and hides do nothing, animations answer false and durations
 * answer zero. Initialize must come before the first show, since nothing else here makes the
 * screen.
 */
#include "app/scene/load/QXSceneLoadProcess.h"

#include "app/scene/load/QXUILoadingAdapter.h"

bool QXSceneLoadProcess::Initialize() {
    CreateLoadingScreen();
    // True even when no screen could be made, because a load can run without one.
    return true;
}

void QXSceneLoadProcess::CreateLoadingScreen() {
    // A live screen is kept; one whose object is gone is replaced by a new one.
    if (Loading() != nullptr) {
        return;
    }
    IQXUILoading* loading = ms_CreateLoading ? ms_CreateLoading() : QXUILoadingAdapter::Create();
    if (loading == nullptr) {
        return;
    }
    m_Loading = loading;
    m_LoadingObject = &loading->LoadingScreenObject();
    // The screen has to stay up while the scenes behind it are replaced.
    m_LoadingObject->SetKeepAcrossScenes(true);
    loading->Initialize();
    loading->SetLoadingTypeLogo();
    loading->SetActive(false);
    loading->SetPreLoadingActive(false);
}

void QXSceneLoadProcess::ShowLoading() {
    if (auto* loading = Loading(); loading != nullptr) {
        loading->SetActive(true);
        loading->ResetWidgetAlpha();
        loading->SetRuntimeLoadingActive(true);
    }
}

void QXSceneLoadProcess::HideLoading() {
    if (auto* loading = Loading(); loading != nullptr) {
        loading->SetActive(false);
        loading->SetRuntimeLoadingActive(false);
        // ShowLoading does not touch the pre-loading part, so if it were left active here it would
        // come back with the next show.
        loading->SetPreLoadingActive(false);
        loading->DestroyIntroLoadingObject();
    }
}

bool QXSceneLoadProcess::PlayHideAnimation() {
    auto* loading = Loading();
    return loading != nullptr && loading->PlayHideAnimation();
}

float QXSceneLoadProcess::GetHideAnimationDuration() {
    auto* loading = Loading();
    return loading != nullptr ? loading->GetHideAnimationDuration() : 0.0f;
}

bool QXSceneLoadProcess::PlayShowAnimation() {
    auto* loading = Loading();
    return loading != nullptr && loading->PlayShowAnimation();
}

float QXSceneLoadProcess::GetShowAnimationDuration() {
    auto* loading = Loading();
    return loading != nullptr ? loading->GetShowAnimationDuration() : 0.0f;
}

void QXSceneLoadProcess::ShowPreLoading() {
    if (auto* loading = Loading(); loading != nullptr) {
        loading->SetActive(true);
        loading->ShowPreLoading();
        // Stays off until ShowRuntimeLoading or ShowLoading turns it on again.
        loading->SetRuntimeLoadingActive(false);
    }
}

void QXSceneLoadProcess::HidePreLoading() {
    if (auto* loading = Loading(); loading != nullptr) {
        loading->HidePreLoading();
    }
}

void QXSceneLoadProcess::SetActiveIntroBGGroup(bool active) {
    if (auto* loading = Loading(); loading != nullptr) {
        loading->SetActiveIntroBGGroup(active);
    }
}

void QXSceneLoadProcess::ShowRuntimeLoading() {
    if (auto* loading = Loading(); loading != nullptr) {
        loading->SetRuntimeLoadingActive(true);
    }
}

float QXSceneLoadProcess::GetPreLoadingShowDuration() {
    auto* loading = Loading();
    return loading != nullptr ? loading->GetPreLoadingShowDuration() : 0.0f;
}

float QXSceneLoadProcess::GetPreLoadingHideDuration() {
    auto* loading = Loading();
    return loading != nullptr ? loading->GetPreLoadingHideDuration() : 0.0f;
}
