/*
 * Switches between scenes and passes frame updates to the current framework and the sub-frameworks
 * beside it. NextScene looks up a factory by scene type and starts ChangeRoutine, which shows the
 * loading screen, releases the old framework, sets up the new one and hands the gathered steps to
 * the load process. That process calls back through CurrentSceneLoaded and LoadDoneHandling, and
 * the latter marks frameworks as loaded, which lets OnUpdate reach them. Initialize has to run
 * first, as it makes the load process and registers the scenes.
 */
#include "app/scene/manager/QXSceneFrameworkBaseManager.h"

#include "app/scene/load/QXSceneBaseLoadProcess.h"
#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/task/Waits.h"

#include <utility>

namespace QXSceneFramework {

namespace {

// Counts a switch as pending for as long as its routine lives, whether it runs
// out or is stopped.
class PendingSwitch {
public:
    explicit PendingSwitch(int& count) : m_Count(count) { ++m_Count; }
    ~PendingSwitch() { --m_Count; }
    // A copy would take the count down twice for one increment.
    PendingSwitch(const PendingSwitch&) = delete;
    PendingSwitch& operator=(const PendingSwitch&) = delete;

private:
    int& m_Count;
};

} // namespace

eng::Task QXSceneFrameworkBaseManager::OnLoadStart(int /*total*/) {
    co_await eng::NextFrame();
}

eng::Task QXSceneFrameworkBaseManager::OnAllLoadDone() {
    co_await eng::NextFrame();
}

void QXSceneFrameworkBaseManager::Awake() {
    // ChangeRoutine runs on this component, which must live through the scene loads it sets off.
    GetObject().SetKeepAcrossScenes(true);
}

void QXSceneFrameworkBaseManager::Initialize(QXSceneType startScene, QXSceneArgumentPtr argument,
                                             const LoadProcessFactory& makeLoadProcess) {
    if (!m_IsInitialized) {
        // Set before the setup, so a hook that calls Initialize again goes straight to NextScene.
        m_IsInitialized = true;
        eng::Object* object = eng::Object::Create("LoadProcess", &GetObject());
        m_LoadProcessObject = object;
        m_LoadProcess = makeLoadProcess(*object);
        if (m_LoadProcess) {
            m_LoadProcess->Initialize();
        }
        Module::Utils::QXTransform::ResetLocal(&object->GetTransform());
        RegisterScenes();
        OnInitialized();
    }
    // A start scene valued 4 gives IntroAnimation, one valued 5 gives None.
    const auto mode =
        static_cast<std::int32_t>(startScene) < 5 ? LoadingShowType::IntroAnimation : LoadingShowType::None;
    NextScene(startScene, std::move(argument), false, mode, false);
}

// True means the switch has begun, not that it is done; false means no routine was started.
bool QXSceneFrameworkBaseManager::NextScene(QXSceneType type, QXSceneArgumentPtr argument, bool useDelayLoad,
                                            LoadingShowType mode, bool force) {
    if (m_CurrentFramework != nullptr && m_CurrentFramework->SceneType() == type && !force) {
        return false;
    }
    if (!m_SceneRegistry) {
        return false;
    }
    const auto found = m_SceneRegistry->find(type);
    if (found == m_SceneRegistry->end()) {
        return false;
    }
    auto framework = found->second();
    // Without a load process no switch could ever finish.
    if (framework == nullptr || !m_LoadProcess) {
        return false;
    }
    // Later calls compare this type to tell whether the scene asked for is already the current
    // one.
    framework->SetSceneType(type);
    StartTask(ChangeRoutine(std::move(argument), std::move(framework), useDelayLoad, mode));
    return true;
}

eng::Task QXSceneFrameworkBaseManager::ChangeRoutine(QXSceneArgumentPtr argument,
                                                     std::shared_ptr<QXSceneBaseFramework> framework,
                                                     bool useDelayLoad, LoadingShowType mode) {
    // Until StartLoad below the load process still reports the previous load as done.
    const PendingSwitch pending(m_PendingSwitchCount);
    if (m_LoadProcess) {
        m_LoadProcess->ShowLoading();
    }
    if (mode == LoadingShowType::IntroAnimation || mode == LoadingShowType::ShowAnimation) {
        for (int i = 0; i < 5; ++i) {
            co_await eng::EndOfFrame();
        }
        float duration = 0.0f;
        if (m_LoadProcess) {
            m_LoadProcess->PlayShowAnimation();
            duration = m_LoadProcess->GetShowAnimationDuration();
        }
        co_await eng::Seconds(duration);
        co_await eng::EndOfFrame();
    }
    // Fetched only after the waits, as the load process may have gone meanwhile; from here on
    // nothing is awaited, so the pointer is used within one uninterrupted run.
    QXSceneBaseLoadProcess* process = m_LoadProcess.Get();
    if (process == nullptr) {
        co_return;
    }

    if (m_CurrentFramework != nullptr) {
        ReleaseFramework(*m_CurrentFramework);
    }
    m_CurrentFramework = framework;
    framework->SetManager(this);
    framework->Initialize(argument);

    // The handlers must be in before StartLoad. Each lambda only returns a member's task and is no
    // coroutine itself, so that task does not depend on the lambda's capture.
    process->AddLoadStartEvent(this, "OnLoadStart", [this](int total) { return OnLoadStart(total); });
    process->AddLoadDoneEvent(this, "LoadDoneHandling", [this] { return LoadDoneHandling(); });
    process->AddSceneLoadDoneEvent(this, "CurrentSceneLoaded", [this] { return CurrentSceneLoaded(); });

    m_LoadingSubFrameworks.clear();
    const int before = process->LoadList().Count();
    for (const auto& sub : m_SubFrameworks) {
        if (sub != nullptr && !sub->IsLoaded()) {
            m_LoadingSubFrameworks.push_back(sub);
            sub->OnPrepareLoad();
            sub->CollectLoadList(process->LoadList(), &process->SceneList());
        }
    }
    // Sub-framework steps go in ahead of the scene's, so a count is enough to tell them apart: if
    // the list was empty and holds 3 records here, subCount is 3 and the scene's steps start at
    // index 3.
    const int subCount = process->LoadList().Count() - before;
    framework->CollectLoadList(process->LoadList(), &process->SceneList());
    process->StartLoad(framework, subCount, useDelayLoad, mode);
}

eng::Task QXSceneFrameworkBaseManager::CurrentSceneLoaded() {
    // The local copy keeps the framework alive across the await if another switch replaces it.
    if (auto current = m_CurrentFramework; current != nullptr) {
        co_await current->OnSceneLoaded();
    }
}

eng::Task QXSceneFrameworkBaseManager::LoadDoneHandling() {
    // Walked by index because another switch can clear or refill the list during an await.
    for (std::size_t i = 0; i < m_LoadingSubFrameworks.size(); ++i) {
        if (auto sub = m_LoadingSubFrameworks[i]; sub != nullptr) {
            sub->MarkLoaded();
            co_await sub->OnLoadDone();
        }
    }
    if (auto current = m_CurrentFramework; current != nullptr) {
        // Marked before the await, so Update may call OnUpdate while OnLoadDone is still running.
        current->MarkLoaded();
        co_await current->OnLoadDone();
    }
    m_LoadingSubFrameworks.clear();
    co_await OnAllLoadDone();
}

void QXSceneFrameworkBaseManager::AddSubFramework(std::shared_ptr<QXSceneBaseFramework> framework,
                                                  QXSceneArgumentPtr argument) {
    if (framework == nullptr || IsExistSub(framework->SceneType())) {
        return;
    }
    // Listed before Initialize, so a hook that adds the same type again is turned away. The next
    // switch gathers its load steps.
    m_SubFrameworks.push_back(framework);
    // Its tasks and switches go through this manager from its first hook on.
    framework->SetManager(this);
    framework->Initialize(argument);
}

void QXSceneFrameworkBaseManager::RemoveSubFramework(QXSceneType type) {
    for (auto it = m_SubFrameworks.begin(); it != m_SubFrameworks.end(); ++it) {
        if (*it != nullptr && (*it)->SceneType() == type) {
            // The copy keeps the framework alive after the erase, which comes first so that
            // OnRelease no longer finds it in the list.
            auto framework = *it;
            m_SubFrameworks.erase(it);
            ReleaseFramework(*framework);
            return;
        }
    }
}

bool QXSceneFrameworkBaseManager::IsExistSub(QXSceneType type) const {
    for (const auto& sub : m_SubFrameworks) {
        if (sub != nullptr && sub->SceneType() == type) {
            return true;
        }
    }
    return false;
}

// The pointer is borrowed: the manager's list keeps its share of the framework.
QXSceneBaseFramework* QXSceneFrameworkBaseManager::GetSubFramework(int index) const {
    return index >= 0 && index < GetSubFrameworkCount()
               ? m_SubFrameworks[static_cast<std::size_t>(index)].get()
               : nullptr;
}

bool QXSceneFrameworkBaseManager::RegisterScene(QXSceneType type, FrameworkFactory factory) {
    // The first factory for a type stays; a second one is refused.
    if (!m_SceneRegistry || m_SceneRegistry->contains(type)) {
        return false;
    }
    m_SceneRegistry->emplace(type, std::move(factory));
    return true;
}

bool QXSceneFrameworkBaseManager::IsLoading() const {
    // Pending switches count because the show animation runs before StartLoad changes the state.
    // Before the first load the state is None, which also answers true.
    return !m_LoadProcess || m_PendingSwitchCount > 0 ||
           m_LoadProcess->LoadState() != QXSceneLoadState::LoadingDone;
}

float QXSceneFrameworkBaseManager::LoadingRate() const {
    return m_LoadProcess ? m_LoadProcess->LoadingRate() : 0.0f;
}

void QXSceneFrameworkBaseManager::Update() {
    // Held for the call: a hook may switch or remove the framework it runs in.
    if (auto current = m_CurrentFramework; current != nullptr) {
        current->OnPreUpdate();
        if (current->IsLoaded()) {
            current->OnUpdate();
        }
    }
    // Index and size are read afresh on each pass, since a hook may add or remove sub-frameworks
    // and so invalidate iterators.
    for (std::size_t i = 0; i < m_SubFrameworks.size(); ++i) {
        if (auto sub = m_SubFrameworks[i]; sub != nullptr && sub->IsLoaded()) {
            sub->OnUpdate();
        }
    }
    OnUpdate();
}

void QXSceneFrameworkBaseManager::LateUpdate() {
    if (auto current = m_CurrentFramework; current != nullptr) {
        // Unlike OnUpdate, this also reaches frameworks that are not loaded yet.
        current->OnLateUpdate();
    }
    for (std::size_t i = 0; i < m_SubFrameworks.size(); ++i) {
        if (auto sub = m_SubFrameworks[i]; sub != nullptr) {
            sub->OnLateUpdate();
        }
    }
    OnLateUpdate();
}

void QXSceneFrameworkBaseManager::OnDestroy() {
    Release();
}

void QXSceneFrameworkBaseManager::ReleaseFramework(QXSceneBaseFramework& framework) {
    framework.OnRelease();
    framework.DropAdditiveSceneNames();
}

void QXSceneFrameworkBaseManager::Release() {
    // The hook runs first, while the frameworks and the load process are still held.
    OnRelease();
    // Without a registry NextScene returns false, so the release hooks below cannot start another
    // switch through it.
    m_SceneRegistry.reset();
    if (auto current = std::exchange(m_CurrentFramework, nullptr); current != nullptr) {
        ReleaseFramework(*current);
    }
    for (std::size_t i = 0; i < m_SubFrameworks.size(); ++i) {
        if (auto sub = m_SubFrameworks[i]; sub != nullptr) {
            ReleaseFramework(*sub);
        }
    }
    if (m_LoadProcess) {
        m_LoadProcess->Clear();
    }
    m_LoadProcess.Reset();
    m_LoadProcessObject.Reset();
}

} // namespace QXSceneFramework
