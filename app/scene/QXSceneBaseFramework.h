#pragma once

#include "app/messages/QXMessageReceiver.h"
#include "app/scene/LoadingShowType.h"
#include "app/scene/QXSceneDefines.h"
#include "app/scene/args/QXSceneArgumentData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QXLoadFunctionDataList;

namespace QXSceneFramework {

class QXSceneFrameworkBaseManager;

using QXSceneType = QXSceneDefines::QXSceneType;
using QXSceneArgumentPtr = std::shared_ptr<QXSceneArgumentData>;

// One screen of the game, or an app-wide sub-framework beside it: it names its
// engine scenes, queues its load steps and is driven by the manager each frame.
class QXSceneBaseFramework : public QXMessageReceiver {
public:
    virtual void OnPrepareLoad() {}
    virtual void OnLoadProgress(int /*total*/, int /*done*/) {}
    virtual void OnLoadComplete() {}
    virtual void OnCreate() = 0;
    virtual void OnInitialize(const QXSceneArgumentPtr& argument) = 0;
    virtual eng::Task OnSceneLoaded();
    virtual void OnPreUpdate() {}
    virtual void OnFillLoadList(QXLoadFunctionDataList& loadList) = 0;
    virtual eng::Task OnLoadDone() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnLateUpdate() = 0;
    virtual void OnRelease() = 0;
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    QXSceneType SceneType() const { return m_SceneType; }
    void SetSceneType(QXSceneType type) { m_SceneType = type; }
    bool IsReady() const { return m_IsReady; }
    void SetReady(bool ready);
    void SetReadyCallback(std::function<void()> callback);
    bool IsLoaded() const { return m_IsLoaded; }
    const std::string& SceneName() const { return m_SceneName; }
    // Null until SetScene has met an array, and again after the release.
    const std::optional<std::vector<std::string>>& AdditiveSceneNames() const { return m_AdditiveSceneNames; }

    void Initialize(const QXSceneArgumentPtr& argument);
    void SetScene(std::string main, const std::vector<std::string>* additive);
    // Names go to sceneList when it is given; the steps always go to loadList.
    void CollectLoadList(QXLoadFunctionDataList& loadList, std::vector<std::string>* sceneList);
    void SetManager(QXSceneFrameworkBaseManager* manager);

    bool NextScene(QXSceneType type, QXSceneArgumentPtr argument, bool useDelayLoad, LoadingShowType mode);
    void AddSubFramework(std::shared_ptr<QXSceneBaseFramework> framework, QXSceneArgumentPtr argument);

    // On the manager's component, so the task outlives the engine scenes of this
    // screen. Without a manager nothing starts and the handle is 0.
    eng::TaskId StartTask(eng::Task task);
    void StopTask(eng::TaskId id);
    void StopAllTasks();

private:
    friend class QXSceneFrameworkBaseManager;

    void MarkLoaded() { m_IsLoaded = true; }
    void DropAdditiveSceneNames() { m_AdditiveSceneNames.reset(); }

    std::optional<std::vector<std::string>> m_AdditiveSceneNames;
    std::string m_SceneName;
    bool m_IsLoaded = false;
    eng::Ref<QXSceneFrameworkBaseManager> m_Manager;
    QXSceneType m_SceneType = QXSceneType::None;
    std::function<void()> m_ReadyCallback;
    bool m_IsReady = false;
};

} // namespace QXSceneFramework
