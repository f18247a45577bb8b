/*
 * Provides the fixture and the recording doubles with which the scene tests watch a load. SetUp
 * installs a factory for the loading screen and creates the manager, Register ties a scene type to
 * a setup, and the load then calls the hooks of TestFramework and RecordingLoading. Both write
 * into the one HookLog of the fixture, so the order between frameworks and screen can be read from
 * a single list. StepUntilLoaded moves the engine on until the newest framework is in place. SetUp
 * has to come before Register, which needs the manager.
 */
#pragma once

#include "app/scene/QXSceneBaseFramework.h"
#include "app/scene/load/IQXUILoading.h"
#include "app/scene/load/QXLoadFunctionDataList.h"
#include "app/scene/load/QXSceneLoadProcess.h"
#include "app/scene/manager/QXSceneFrameworkManager.h"
#include "engine/core/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/task/Waits.h"
#include "engine/time/Time.h"
#include "tests/app_support/ResourceTest.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using QXSceneFramework::QXSceneArgumentPtr;
using QXSceneFramework::QXSceneBaseFramework;
using Type = QXSceneDefines::QXSceneType;

// Every hook of the test frameworks and the loading screen, with its frame.
struct HookLog {
    struct Entry {
        std::string what;
        std::int64_t frame = 0;
    };
    std::vector<Entry> entries;

    // The frame is read at the moment of the call, so entries stand in the order and frame in
    // which the hooks ran.
    void Add(std::string what) { entries.push_back({std::move(what), eng::Time::FrameCount()}); }
    // -1 when the hook never ran.
    std::int64_t FrameOf(const std::string& what) const {
        // The whole text has to match and the first match wins. A hook that ran in two loads
        // reports the earlier one unless the log was cleared in between.
        for (const auto& e : entries) {
            if (e.what == what) {
                return e.frame;
            }
        }
        return -1;
    }
    // The hooks whose text starts with the prefix, in the order they ran.
    std::vector<std::string> With(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : entries) {
            // Position 0 limits rfind to the start of the text, which makes this a test for the
            // prefix.
            if (e.what.rfind(prefix, 0) == 0) {
                out.push_back(e.what);
            }
        }
        return out;
    }
};

// Describes what a TestFramework loads and how it behaves. The name becomes the prefix of its log
// entries, so "Game" gives "Game.OnCreate".
struct FrameworkSetup {
    std::string name;
    std::string mainScene;
    std::vector<std::string> additive;
    // Number of load functions put on the list. They log "Step 0" up to "Step steps-1".
    int steps = 0;
    // When false, the framework stays unready after OnLoadDone until a test calls SetReady itself.
    bool readyOnLoadDone = true;
};

// Logs its hooks under the name from the setup and otherwise does only what the setup asks for.
// The log is not owned and has to outlive the framework.
class TestFramework : public QXSceneBaseFramework {
public:
    TestFramework(HookLog& log, FrameworkSetup setup) : m_Log(&log), m_Setup(std::move(setup)) {}

    void OnCreate() override { Add("OnCreate"); }
    void OnInitialize(const QXSceneArgumentPtr& argument) override {
        m_Argument = argument;
        Add("OnInitialize");
        // A setup without any scene, as the sub-frameworks use, does not call SetScene at all.
        if (!m_Setup.mainScene.empty() || !m_Setup.additive.empty()) {
            SetScene(m_Setup.mainScene, &m_Setup.additive);
        }
    }
    void OnPrepareLoad() override { Add("OnPrepareLoad"); }
    void OnLoadProgress(int total, int done) override {
        Add("OnLoadProgress " + std::to_string(total) + " " + std::to_string(done));
    }
    void OnLoadComplete() override { Add("OnLoadComplete"); }
    // This is a plain function and not a coroutine, so the entry is written when the hook is
    // called, before the base class's task is handed on.
    eng::Task OnSceneLoaded() override {
        Add("OnSceneLoaded");
        return QXSceneBaseFramework::OnSceneLoaded();
    }
    void OnFillLoadList(QXLoadFunctionDataList& list) override {
        Add("OnFillLoadList");
        for (int i = 0; i < m_Setup.steps; ++i) {
            // The index is captured by value because the functions run after this loop has ended.
            // The captured this means that the framework has to be alive when they run.
            list.Add(QXLoadFunction{"Step", [this, i](const QXLoadArgs&) { return Step(i); }}, nullptr);
        }
    }
    eng::Task OnLoadDone() override {
        Add("OnLoadDone");
        // Readiness comes one frame after the OnLoadDone entry, so a test can see the hook logged
        // while the framework is still not ready.
        co_await eng::NextFrame();
        if (m_Setup.readyOnLoadDone) {
            SetReady(true);
        }
    }
    // The update hooks are counted and not logged, which keeps them out of the exact lists that
    // tests compare.
    void OnPreUpdate() override { ++preUpdates; }
    void OnUpdate() override { ++updates; }
    void OnLateUpdate() override { ++lateUpdates; }
    void OnRelease() override { Add("OnRelease"); }
    void OnAppPause(bool paused) override { Add(paused ? "OnAppPause true" : "OnAppPause false"); }
    void OnAppQuit() override { Add("OnAppQuit"); }

    QXSceneArgumentPtr m_Argument;
    int preUpdates = 0;
    int updates = 0;
    int lateUpdates = 0;

private:
    void Add(const std::string& hook) { m_Log->Add(m_Setup.name + "." + hook); }
    eng::Task Step(int i) {
        // The task ends without waiting for a frame, so the frames between two steps in the log
        // come from the load routine and not from here.
        Add("Step " + std::to_string(i));
        co_return;
    }

    HookLog* m_Log;
    FrameworkSetup m_Setup;
};

// Stands in for the loading screen and writes down every call made of it.
class RecordingLoading : public eng::Component, public IQXUILoading {
public:
    eng::Object& LoadingScreenObject() override { return GetObject(); }
    // The comma operator logs the call first and then yields true, as the two Play methods below
    // do.
    bool Initialize() override { return Add("Initialize"), true; }
    void SetLoadingTypeLogo() override { Add("SetLoadingType Logo"); }
    void SetActive(bool active) override {
        // Keeps the last state asked for, which tests read as the visibility of the screen.
        shown = active;
        Add(active ? "SetActive true" : "SetActive false");
    }
    void ResetWidgetAlpha() override { Add("ResetWidgetAlpha"); }
    void SetRuntimeLoadingActive(bool active) override {
        Add(active ? "SetRuntimeLoadingActive true" : "SetRuntimeLoadingActive false");
    }
    void SetPreLoadingActive(bool active) override {
        Add(active ? "SetPreLoadingActive true" : "SetPreLoadingActive false");
    }
    void ShowPreLoading() override { Add("ShowPreLoading"); }
    void HidePreLoading() override { Add("HidePreLoading"); }
    void DestroyIntroLoadingObject() override { Add("DestroyIntroLoadingObject"); }
    bool PlayShowAnimation() override { return Add("PlayShowAnimation"), true; }
    bool PlayHideAnimation() override { return Add("PlayHideAnimation"), true; }
    // The one clip length a test can choose. The other durations are zero.
    float GetShowAnimationDuration() override { return showDuration; }
    float GetHideAnimationDuration() override { return 0.0f; }
    float GetPreLoadingShowDuration() override { return 0.0f; }
    float GetPreLoadingHideDuration() override { return 0.0f; }
    void SetActiveIntroBGGroup(bool /*active*/) override {}

    // Set by the factory just after the component is added. Calls made before that are not logged.
    HookLog* log = nullptr;
    bool shown = false;
    float showDuration = 0.0f;

private:
    void Add(const std::string& call) {
        if (log != nullptr) {
            log->Add("Loading." + call);
        }
    }
};

// The real engine, frame by frame, with the scenes of this folder.
class SceneTest : public ResourceTest {
protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // Some tests call TearDown and SetUp again for each case on the same fixture object, so
        // the entries and frameworks of the previous case have to go.
        m_Log.entries.clear();
        m_Made.clear();
        // The lambda captures this, which is why TearDown takes the factory out again.
        QXSceneLoadProcess::SetLoadingScreenFactory([this]() -> IQXUILoading* {
            m_Loading = eng::Object::Create("UILoading")->AddComponent<RecordingLoading>();
            m_Loading->log = &m_Log;
            m_Loading->showDuration = m_ShowDuration;
            return m_Loading;
        });
        m_Manager = eng::Object::Create("SceneFrameworkManager")->AddComponent<QXSceneFrameworkManager>();
    }
    void TearDown() override {
        QXSceneLoadProcess::SetLoadingScreenFactory(nullptr);
        ResourceTest::TearDown();
    }

    void Register(Type type, FrameworkSetup setup) {
        // The setup is copied into the factory, so every call makes a fresh framework from the
        // same values. Shared ownership in m_Made keeps replaced frameworks alive, with the newest
        // at the back.
        m_Manager->RegisterScene(type, [this, setup] {
            auto framework = std::make_shared<TestFramework>(m_Log, setup);
            m_Made.push_back(framework);
            return framework;
        });
    }
    void InitializeWith(Type start) { m_Manager->Initialize<QXSceneLoadProcess>(start, nullptr); }
    // Frames until the newest framework is current, ready and its load over;
    // fails the test after a bound.
    int StepUntilLoaded(int bound = 200) {
        // Steps before it checks, so at least one frame passes. IsLoading alone is not enough,
        // since the newest framework also has to be the current one and ready.
        for (int i = 1; i <= bound; ++i) {
            Step(1.0 / 60.0);
            if (!m_Manager->IsLoading() && !m_Made.empty() &&
                m_Manager->CurrentFramework() == m_Made.back().get() && m_Made.back()->IsReady()) {
                return i;
            }
        }
        // This marks the test as failed but does not stop it, so the checks after the call still
        // run.
        ADD_FAILURE() << "the load never ended";
        return bound;
    }

    // Declared before m_Made and so destroyed after it, because the frameworks held there point to
    // this log.
    HookLog m_Log;
    QXSceneFrameworkManager* m_Manager = nullptr;
    RecordingLoading* m_Loading = nullptr;
    float m_ShowDuration = 0.0f;
    std::vector<std::shared_ptr<TestFramework>> m_Made;
};
