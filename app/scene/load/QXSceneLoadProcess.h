#pragma once

#include "app/scene/load/IQXUILoading.h"
#include "app/scene/load/QXSceneBaseLoadProcess.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <functional>
#include <utility>

// The game's load process: the loading screen shows and hides around every
// switch.
class QXSceneLoadProcess : public QXSceneFramework::QXSceneBaseLoadProcess {
public:
    // Makes the loading screen; gives null when it cannot be made. Unset, the
    // game's screen is made from its template.
    using LoadingScreenFactory = std::function<IQXUILoading*()>;
    static void SetLoadingScreenFactory(LoadingScreenFactory factory) {
        ms_CreateLoading = std::move(factory);
    }

    bool Initialize() override;
    void ShowLoading() override;
    void HideLoading() override;
    bool PlayHideAnimation() override;
    float GetHideAnimationDuration() override;
    bool PlayShowAnimation() override;
    float GetShowAnimationDuration() override;
    void ShowPreLoading() override;
    void HidePreLoading() override;
    void SetActiveIntroBGGroup(bool active) override;
    void ShowRuntimeLoading() override;
    float GetPreLoadingShowDuration() override;
    float GetPreLoadingHideDuration() override;
    void OnLoadRoutineStart(QXSceneFramework::QXSceneBaseFramework& /*framework*/) override {}
    void OnProgress(int /*total*/, int /*done*/) override {}

private:
    void CreateLoadingScreen();
    // Null once the screen's object is gone, so no call reaches a destroyed screen.
    IQXUILoading* Loading() const { return m_LoadingObject ? m_Loading : nullptr; }

    static inline LoadingScreenFactory ms_CreateLoading;

    IQXUILoading* m_Loading = nullptr;
    eng::Ref<eng::Object> m_LoadingObject;
};
