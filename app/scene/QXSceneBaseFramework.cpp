/*
 * Gives a screen its shared workings: readiness, scene names, load list and access to the manager.
 * Initialize clears the ready flag and runs the screen's hooks, SetScene stores the names, and
 * CollectLoadList hands those names and the load steps to its caller. Scene switches,
 * sub-frameworks and tasks are passed on to the manager, and without one they do nothing.
 */
#include "app/scene/QXSceneBaseFramework.h"

#include "app/scene/load/QXLoadFunctionDataList.h"
#include "app/scene/manager/QXSceneFrameworkBaseManager.h"
#include "engine/task/Waits.h"

#include <utility>

namespace QXSceneFramework {

eng::Task QXSceneBaseFramework::OnSceneLoaded() {
    co_await eng::NextFrame();
}

// The callback is kept, so each call with true runs it again.
void QXSceneBaseFramework::SetReady(bool ready) {
    m_IsReady = ready;
    if (ready && m_ReadyCallback) {
        m_ReadyCallback();
    }
}

void QXSceneBaseFramework::SetReadyCallback(std::function<void()> callback) {
    m_ReadyCallback = std::move(callback);
    // A screen that became ready earlier calls back at once, so it does not matter which of the
    // two comes first.
    if (m_IsReady && m_ReadyCallback) {
        m_ReadyCallback();
    }
}

void QXSceneBaseFramework::Initialize(const QXSceneArgumentPtr& argument) {
    // Cleared before the hooks, so either of them may already mark the screen ready.
    m_IsReady = false;
    OnCreate();
    OnInitialize(argument);
}

void QXSceneBaseFramework::SetScene(std::string main, const std::vector<std::string>* additive) {
    m_SceneName = std::move(main);
    if (m_AdditiveSceneNames) {
        m_AdditiveSceneNames->clear();
    }
    if (additive == nullptr) {
        return;
    }
    for (const auto& name : *additive) {
        // The list is made at the first name, so an array without names leaves an unset list
        // unset, while one holding just "" makes an empty list.
        if (!m_AdditiveSceneNames) {
            m_AdditiveSceneNames.emplace();
        }
        if (!name.empty()) {
            m_AdditiveSceneNames->push_back(name);
        }
    }
}

void QXSceneBaseFramework::CollectLoadList(QXLoadFunctionDataList& loadList,
                                           std::vector<std::string>* sceneList) {
    // The main scene goes in ahead of the additive ones.
    if (sceneList != nullptr && !m_SceneName.empty()) {
        sceneList->push_back(m_SceneName);
    }
    if (m_AdditiveSceneNames && sceneList != nullptr) {
        for (const auto& name : *m_AdditiveSceneNames) {
            if (!name.empty()) {
                sceneList->push_back(name);
            }
        }
    }
    OnFillLoadList(loadList);
}

void QXSceneBaseFramework::SetManager(QXSceneFrameworkBaseManager* manager) {
    m_Manager = manager;
}

bool QXSceneBaseFramework::NextScene(QXSceneType type, QXSceneArgumentPtr argument, bool useDelayLoad,
                                     LoadingShowType mode) {
    return m_Manager && m_Manager->NextScene(type, std::move(argument), useDelayLoad, mode, false);
}

void QXSceneBaseFramework::AddSubFramework(std::shared_ptr<QXSceneBaseFramework> framework,
                                           QXSceneArgumentPtr argument) {
    if (m_Manager) {
        m_Manager->AddSubFramework(std::move(framework), std::move(argument));
    }
}

eng::TaskId QXSceneBaseFramework::StartTask(eng::Task task) {
    return m_Manager ? m_Manager->StartTask(std::move(task)) : 0;
}

void QXSceneBaseFramework::StopTask(eng::TaskId id) {
    if (m_Manager) {
        m_Manager->StopTask(id);
    }
}

void QXSceneBaseFramework::StopAllTasks() {
    if (m_Manager) {
        m_Manager->StopAllTasks();
    }
}

} // namespace QXSceneFramework
