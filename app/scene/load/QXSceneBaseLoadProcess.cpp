/*
 * Carries a load from its first frame to its end. StartLoad numbers the load and starts
 * LoadRoutine, which fires the start event, loads the engine scenes, fires the scene-done event,
 * runs the queued steps through RunStep, empties both lists, fires the done event and waits until
 * the framework is ready. Scenes, steps and handlers belong in place before StartLoad. The state,
 * the lists and the loaded count are shared by routines that overlap, and the load number settles
 * which of them may report the end.
 */
#include "app/scene/load/QXSceneBaseLoadProcess.h"

#include "app/resources/QXResourceCache.h"
#include "app/scene/QXSceneBaseFramework.h"
#include "engine/scene/Scenes.h"
#include "engine/task/AsyncOperation.h"
#include "engine/task/Waits.h"

#include <utility>

namespace QXSceneFramework {

eng::Task QXSceneBaseLoadProcess::RunSceneLoadDoneEvent() {
    if (m_SceneLoadDoneEvent.IsSet()) {
        co_await m_SceneLoadDoneEvent.Run();
    }
}

void QXSceneBaseLoadProcess::AddSceneList(const std::string& main, const std::vector<std::string>& additive) {
    // Names are taken only in state None; a finished load stays in LoadingDone until Clear resets
    // it.
    if (m_LoadState != QXSceneLoadState::None) {
        return;
    }
    m_SceneList.clear();
    // The main scene must be in slot 0, since LoadRoutine loads that one as Single and the rest as
    // Additive. Main "A" with additive {"", "B"} gives {"A", "B"}.
    m_SceneList.push_back(main);
    for (const auto& name : additive) {
        if (!name.empty()) {
            m_SceneList.push_back(name);
        }
    }
}

void QXSceneBaseLoadProcess::AddLoadStartEvent(const void* receiver, std::string operation,
                                               QXLoadEvent<int>::Handler handler) {
    m_LoadStartEvent.Add(receiver, std::move(operation), std::move(handler));
}

void QXSceneBaseLoadProcess::AddLoadDoneEvent(const void* receiver, std::string operation,
                                              QXLoadEvent<>::Handler handler) {
    m_LoadDoneEvent.Add(receiver, std::move(operation), std::move(handler));
}

void QXSceneBaseLoadProcess::AddSceneLoadDoneEvent(const void* receiver, std::string operation,
                                                   QXLoadEvent<>::Handler handler) {
    m_SceneLoadDoneEvent.Add(receiver, std::move(operation), std::move(handler));
}

void QXSceneBaseLoadProcess::Clear() {
    // A running routine still reads the lists and events, so a clear during Loading changes
    // nothing at all.
    if (m_LoadState == QXSceneLoadState::Loading) {
        return;
    }
    m_LoadList.Clear();
    m_SceneList.clear();
    m_LoadState = QXSceneLoadState::None;
    m_LoadedCount = 0;
    m_LoadStartEvent.Clear();
    m_LoadDoneEvent.Clear();
    m_SceneLoadDoneEvent.Clear();
}

float QXSceneBaseLoadProcess::LoadingRate() const {
    const int total = LoadObjectTotalCount();
    if (total == 0) {
        // The lists are emptied once a load is past its steps.
        return m_LoadState == QXSceneLoadState::None ? 0.0f : 1.0f;
    }
    // Scenes and steps weigh the same: two scenes and three steps with two of them done give 2 / 5
    // = 0.4.
    return static_cast<float>(m_LoadedCount) / static_cast<float>(total);
}

void QXSceneBaseLoadProcess::StartLoad(std::shared_ptr<QXSceneBaseFramework> framework, int subCount,
                                       bool /*immediateHIdeLoading*/, LoadingShowType loadingShowType) {
    m_LoadedCount = 0;
    // Numbered even when the load has to wait, so a routine already running stops being the
    // latest: with load 1 running, a second call makes this 2, and load 1 then ends without
    // setting LoadingDone.
    const int load = ++m_LatestLoad;
    if (m_LoadState != QXSceneLoadState::Loading) {
        m_LoadState = QXSceneLoadState::Loading;
        StartTask(LoadRoutine(std::move(framework), subCount, loadingShowType, load));
        return;
    }
    // The running routine goes on with its own framework; this one starts once
    // that routine has had two more frame ends.
    StartTask(StartAfterRunningRoutine(std::move(framework), subCount, loadingShowType, load));
}

eng::Task QXSceneBaseLoadProcess::StartAfterRunningRoutine(std::shared_ptr<QXSceneBaseFramework> framework,
                                                           int subCount, LoadingShowType mode, int load) {
    co_await eng::EndOfFrame();
    co_await eng::EndOfFrame();
    m_LoadState = QXSceneLoadState::Loading;
    co_await LoadRoutine(std::move(framework), subCount, mode, load);
}

void QXSceneBaseLoadProcess::ReportProgress(QXSceneBaseFramework& framework) {
    const int total = LoadObjectTotalCount();
    framework.OnLoadProgress(total, m_LoadedCount);
    OnProgress(total, m_LoadedCount);
}

eng::Task QXSceneBaseLoadProcess::RunStep(int index) {
    // Held here: the record owns the callable whose task is running.
    const auto record = m_LoadList.GetFunctionData(index);
    // A routine that overlaps another may find the list emptied under it.
    if (record == nullptr) {
        // The caller counts the step all the same, so a record without a function does not hold
        // the progress back.
        co_return;
    }
    co_await record->Function.Call(record->Args);
}

eng::Task QXSceneBaseLoadProcess::LoadRoutine(std::shared_ptr<QXSceneBaseFramework> framework, int subCount,
                                              LoadingShowType mode, int load) {
    OnLoadRoutineStart(*framework);
    co_await eng::EndOfFrame();

    if (m_LoadStartEvent.IsSet()) {
        co_await m_LoadStartEvent.Run(LoadObjectTotalCount());
    }
    framework->OnLoadProgress(LoadObjectTotalCount(), 0);

    if (!m_SceneList.empty()) {
        // Copied because SceneList hands out the vector for writing, and a reference could dangle
        // across the await.
        const std::string main = m_SceneList.front();
        if (eng::Scenes::ActiveScene().name != main) {
            co_await eng::Scenes::LoadAsync(main, eng::LoadSceneMode::Single);
        }
        // A main scene that is already active is not loaded again but still counts as done.
        ++m_LoadedCount;
    }
    ReportProgress(*framework);
    for (std::size_t i = 1; i < m_SceneList.size(); ++i) {
        const std::string name = m_SceneList[i];
        co_await eng::Scenes::LoadAsync(name, eng::LoadSceneMode::Additive);
        ++m_LoadedCount;
        ReportProgress(*framework);
    }

    co_await RunSceneLoadDoneEvent();
    co_await eng::EndOfFrame();

    // Sub-framework steps fill the front of the list: with subCount 2 and five records, this loop
    // runs indices 0 and 1 and the next one runs 2 to 4.
    for (int i = 0; i < subCount; ++i) {
        co_await eng::EndOfFrame();
        co_await RunStep(i);
        ++m_LoadedCount;
        ReportProgress(*framework);
    }
    co_await eng::EndOfFrame();
    // Count is read on each pass, so a step queued by a running step is run too.
    for (int i = subCount; i < m_LoadList.Count(); ++i) {
        co_await RunStep(i);
        ++m_LoadedCount;
        ReportProgress(*framework);
        co_await eng::EndOfFrame();
    }

    m_LoadedCount = LoadObjectTotalCount();
    m_LoadList.Clear();
    m_SceneList.clear();
    QXResourceCache::Purge();

    if (mode == LoadingShowType::HideAnimation) {
        co_await eng::EndOfFrame();
    }
    framework->OnLoadComplete();
    co_await eng::EndOfFrame();

    if (m_LoadDoneEvent.IsSet()) {
        co_await m_LoadDoneEvent.Run();
    }

    // Polled once per frame with no limit; the state stays Loading until the framework says it is
    // ready.
    while (!framework->IsReady()) {
        co_await eng::EndOfFrame();
    }
    if (mode == LoadingShowType::None || mode == LoadingShowType::HideAnimation) {
        HideLoading();
    }
    co_await eng::EndOfFrame();
    // An older routine that ends while a newer load waits or runs leaves the state to it.
    if (load == m_LatestLoad) {
        m_LoadState = QXSceneLoadState::LoadingDone;
    }
}

} // namespace QXSceneFramework
