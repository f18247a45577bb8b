#pragma once

#include "app/scene/LoadingShowType.h"
#include "app/scene/QXSceneBaseFramework.h"
#include "app/scene/QXSceneDefines.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Task.h"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace eng {
class Object;
}

namespace QXSceneFramework {

class QXSceneBaseLoadProcess;

// Owns the current scene framework and the app-wide sub-frameworks, switches
// between scenes through the load process and drives every framework each
// frame. Lives on an object kept across scene loads, so the frameworks' tasks,
// which run on it, outlive the scenes that started them.
class QXSceneFrameworkBaseManager : public eng::Component {
public:
    using FrameworkFactory = std::function<std::shared_ptr<QXSceneBaseFramework>()>;
    using LoadProcessFactory = std::function<QXSceneBaseLoadProcess*(eng::Object&)>;

    virtual eng::Task OnLoadStart(int total);
    virtual eng::Task OnAllLoadDone();
    virtual void RegisterScenes() {}
    virtual void OnInitialized() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnRelease() {}

    template <typename TLoadProcess>
    requires std::derived_from<TLoadProcess, QXSceneBaseLoadProcess>
    void Initialize(QXSceneType startScene, QXSceneArgumentPtr argument) {
        Initialize(startScene, std::move(argument),
                   [](eng::Object& object) { return object.AddComponent<TLoadProcess>(); });
    }
    void Initialize(QXSceneType startScene, QXSceneArgumentPtr argument,
                    const LoadProcessFactory& makeLoadProcess);

    bool NextScene(QXSceneType type, QXSceneArgumentPtr argument, bool useDelayLoad, LoadingShowType mode) {
        return NextScene(type, std::move(argument), useDelayLoad, mode, false);
    }
    bool NextScene(QXSceneType type, QXSceneArgumentPtr argument, bool useDelayLoad, LoadingShowType mode,
                   bool force);

    void AddSubFramework(std::shared_ptr<QXSceneBaseFramework> framework, QXSceneArgumentPtr argument);
    void RemoveSubFramework(QXSceneType type);
    bool IsExistSub(QXSceneType type) const;
    int GetSubFrameworkCount() const { return static_cast<int>(m_SubFrameworks.size()); }
    QXSceneBaseFramework* GetSubFramework(int index) const;

    template <typename TFramework>
    requires std::derived_from<TFramework, QXSceneBaseFramework>
    bool RegisterScene(QXSceneType type) {
        return RegisterScene(type, [] { return std::make_shared<TFramework>(); });
    }
    // A factory may give null: a switch to that type is then refused.
    bool RegisterScene(QXSceneType type, FrameworkFactory factory);

    // Also true from the request of a switch until its load starts, the show
    // clip's wait included.
    bool IsLoading() const;
    float LoadingRate() const;
    QXSceneBaseFramework* CurrentFramework() const { return m_CurrentFramework.get(); }
    QXSceneBaseLoadProcess* LoadProcess() const { return m_LoadProcess.Get(); }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    eng::Task ChangeRoutine(QXSceneArgumentPtr argument, std::shared_ptr<QXSceneBaseFramework> framework,
                            bool useDelayLoad, LoadingShowType mode);
    eng::Task LoadDoneHandling();
    eng::Task CurrentSceneLoaded();
    void Release();
    static void ReleaseFramework(QXSceneBaseFramework& framework);

    std::shared_ptr<QXSceneBaseFramework> m_CurrentFramework;
    std::vector<std::shared_ptr<QXSceneBaseFramework>> m_SubFrameworks;
    eng::Ref<QXSceneBaseLoadProcess> m_LoadProcess;
    eng::Ref<eng::Object> m_LoadProcessObject;
    std::optional<std::map<QXSceneType, FrameworkFactory>> m_SceneRegistry{std::in_place};
    bool m_IsInitialized = false;
    std::vector<std::shared_ptr<QXSceneBaseFramework>> m_LoadingSubFrameworks;
    int m_PendingSwitchCount = 0;
};

} // namespace QXSceneFramework
