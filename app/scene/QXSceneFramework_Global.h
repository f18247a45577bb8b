#pragma once

#include "app/resources/QXResourcePreload.h"
#include "app/scene/QXSceneBaseFramework.h"

#include <memory>

class QXPopupManager;

// The app-wide framework beside every scene: it makes the app's services when
// it is added, boots the rest behind the first load, then does the app-wide
// per-frame work and tears every service down when the manager goes away. It
// names no engine scene and nothing waits for it to be ready.
class QXSceneFramework_Global : public QXSceneFramework::QXSceneBaseFramework {
public:
    static constexpr int BlockExtInfoPoolSize = 512;

    QXSceneFramework_Global();
    ~QXSceneFramework_Global() override;

    void OnCreate() override;
    void OnPrepareLoad() override;
    void OnInitialize(const QXSceneFramework::QXSceneArgumentPtr& /*argument*/) override {}
    void OnFillLoadList(QXLoadFunctionDataList& loadList) override;
    eng::Task OnLoadDone() override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnRelease() override;
    void OnAppPause(bool paused) override;

private:
    void LoadTagTables(QXLoadFunctionDataList& loadList);
    eng::Task LoadVersionStep();
    eng::Task InitPlatformStep();
    eng::Task CreateIAPManagerStep();
    eng::Task CreateOnlineCheckerStep();
    eng::Task CreatePropertyDataStep();
    eng::Task CreateInputLockerAndAdsStep();
    eng::Task LoadOptionsAndSoundStep();
    eng::Task InitUserDataStep();
    eng::Task CreatePopupManagerStep();
    eng::Task InitEffectCacheStep();
    eng::Task InitBlockCacheStep();
    eng::Task FillBlockExtInfoPoolStep();
    eng::Task InitBGMStep();
    eng::Task PreloadResourcesStep();
    eng::Task LoadTagCategoriesStep();
    eng::Task FinishTagLoadStep();
    static void ReleaseAll();

    QXResourcePreload m_ResourceCacheInitializer;
    std::unique_ptr<QXPopupManager> m_PopupManager;
};
