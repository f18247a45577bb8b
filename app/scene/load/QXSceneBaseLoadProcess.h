/*
 * Holds the queue, events and state of a scene load, together with the loading-screen hooks that a
 * derived process fills in. Those screen hooks do nothing by default and their durations are zero,
 * so a load can also run with no screen behind it. A caller queues scenes and steps, adds its
 * handlers and then calls StartLoad; LoadState and LoadingRate tell how far the load has come, and
 * Clear empties the process once no load is running.
 */
#pragma once

#include "app/scene/LoadingShowType.h"
#include "app/scene/load/QXLoadEvent.h"
#include "app/scene/load/QXLoadFunctionDataList.h"
#include "app/scene/load/QXSceneLoadState.h"
#include "engine/core/Component.h"
#include "engine/task/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace QXSceneFramework {

class QXSceneBaseFramework;

// Runs a switch's load behind the loading screen: the engine scenes, then the
// sub-frameworks' steps and the scene's, one per frame, until the new scene
// says it is ready. Its tasks run on this component, whose object outlives
// every scene load.
class QXSceneBaseLoadProcess : public eng::Component {
public:
    virtual bool Initialize() { return true; }
    virtual void ShowLoading() {}
    virtual void HideLoading() {}
    virtual void PlayIngameBGAnimation() {}
    virtual float GetIngameBGAnimationDuration() { return 0.0f; }
    virtual bool PlayHideAnimation() { return false; }
    virtual float GetHideAnimationDuration() { return 0.0f; }
    virtual bool PlayShowAnimation() { return false; }
    virtual float GetShowAnimationDuration() { return 0.0f; }
    virtual void ShowPreLoading() {}
    virtual void HidePreLoading() {}
    virtual void SetActiveIntroBGGroup(bool /*active*/) {}
    virtual void ShowRuntimeLoading() {}
    virtual float GetPreLoadingShowDuration() { return 0.0f; }
    virtual float GetPreLoadingHideDuration() { return 0.0f; }
    // Called once per routine, before its first frame end and ahead of the load-start event.
    virtual void OnLoadRoutineStart(QXSceneBaseFramework& framework) = 0;
    // Awaited after the engine scenes are loaded and before the first step; an override replaces
    // the running of the handlers.
    virtual eng::Task RunSceneLoadDoneEvent();
    virtual void OnProgress(int total, int done) = 0;

    void AddLoadFunction(std::shared_ptr<QXLoadFunctionData> data) { m_LoadList.Add(std::move(data)); }
    void AddSceneList(const std::string& main, const std::vector<std::string>& additive);
    void AddLoadStartEvent(const void* receiver, std::string operation, QXLoadEvent<int>::Handler handler);
    void AddLoadDoneEvent(const void* receiver, std::string operation, QXLoadEvent<>::Handler handler);
    void AddSceneLoadDoneEvent(const void* receiver, std::string operation, QXLoadEvent<>::Handler handler);
    void Clear();
    // subCount is how many records at the front of the load list belong to sub-frameworks.
    void StartLoad(std::shared_ptr<QXSceneBaseFramework> framework, int subCount, bool immediateHIdeLoading,
                   LoadingShowType loadingShowType);

    // Falls to zero when LoadRoutine empties the lists, so a finished load has no total left to
    // read.
    int LoadObjectTotalCount() const { return m_LoadList.Count() + static_cast<int>(m_SceneList.size()); }
    float LoadingRate() const;
    QXLoadFunctionDataList& LoadList() { return m_LoadList; }
    std::vector<std::string>& SceneList() { return m_SceneList; }
    QXSceneLoadState LoadState() const { return m_LoadState; }
    int LoadStartEventCount() const { return m_LoadStartEvent.Count(); }
    int LoadDoneEventCount() const { return m_LoadDoneEvent.Count(); }
    int SceneLoadDoneEventCount() const { return m_SceneLoadDoneEvent.Count(); }

private:
    // load: the number StartLoad gave the load; only the latest one's end reports the loading done.
    eng::Task LoadRoutine(std::shared_ptr<QXSceneBaseFramework> framework, int subCount, LoadingShowType mode,
                          int load);
    eng::Task StartAfterRunningRoutine(std::shared_ptr<QXSceneBaseFramework> framework, int subCount,
                                       LoadingShowType mode, int load);
    eng::Task RunStep(int index);
    void ReportProgress(QXSceneBaseFramework& framework);

    QXLoadFunctionDataList m_LoadList;
    std::vector<std::string> m_SceneList;
    QXSceneLoadState m_LoadState = QXSceneLoadState::None;
    // Scenes and steps finished so far, counted together against LoadObjectTotalCount.
    int m_LoadedCount = 0;
    // Goes up with each StartLoad and is not reset by Clear, so an older routine cannot match a
    // newer load's number.
    int m_LatestLoad = 0;
    QXLoadEvent<int> m_LoadStartEvent;
    QXLoadEvent<> m_LoadDoneEvent;
    QXLoadEvent<> m_SceneLoadDoneEvent;
};

} // namespace QXSceneFramework
