/*
 * Loads scenes from test data and checks what a single load replaces, what survives it, how
 * additive scenes come and go, and what a failed load leaves untouched. LifeLog components write
 * their hooks through g_Log into the fixture's log, while engine errors are collected in a
 * separate list. Two further components load scenes from inside their own tasks: one is destroyed
 * by its load, the other is kept and waits for its load to finish.
 */
#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/scene/Scenes.h"
#include "engine/task/Waits.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Fields.h"
#include "engine/time/Time.h"
#include "tests/engine_core/WorldTest.h"

#include <cstdlib>

namespace {

using eng::LoadSceneMode;
using eng::Object;
using eng::Ref;
using eng::Scenes;

// Scene files create LifeLog by its registered name, without constructor arguments, so the log
// reaches it through this pointer. It is set only while a test runs; when it is null, Note does
// nothing.
std::string* g_Log = nullptr;

// Logs "<label>.<hook>" to the test's log; templates set the label.
class LifeLog : public eng::Component {
public:
    void Describe(eng::Fields& f) override { f("m_Label", m_Label); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* hook) {
        if (g_Log == nullptr) {
            return;
        }
        if (!g_Log->empty()) {
            *g_Log += ' ';
        }
        *g_Log += m_Label + "." + hook;
    }
    std::string m_Label;
};

class SceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The scene files refer to the component by this name, so it has to be registered before
        // the first load.
        eng::ComponentRegistry::Register<LifeLog>("LifeLog");
        m_OldAssets = eng::Paths::AssetsDir();
        eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/assets");
        m_OldSink =
            eng::Log::SetSink([this](eng::LogLevel, std::string_view t) { m_Errors.emplace_back(t); });
        g_Log = &m_Log;
    }
    void TearDown() override {
        // Cleared first, so hooks that run while the world is torn down write nothing.
        g_Log = nullptr;
        eng::Log::SetSink(m_OldSink);
        eng::Paths::SetAssetsDir(m_OldAssets);
        WorldTest::TearDown();
    }
    // Awake and OnEnable run inside AddComponent, before the label is set, so they are logged
    // without one, as ".Awake" and ".OnEnable"; later hooks carry the label. Marking the object as
    // kept is left to the caller.
    static LifeLog* Kept(const char* label) {
        Object* o = Object::Create(label);
        auto* l = o->AddComponent<LifeLog>();
        l->m_Label = label;
        return l;
    }
    std::filesystem::path m_OldAssets;
    eng::Log::Sink m_OldSink;
    std::vector<std::string> m_Errors;
};

TEST_F(SceneTest, SingleLoadReplacesTheSceneInLifeCycleOrder) {
    ASSERT_TRUE(Scenes::Load("Home"));
    EXPECT_EQ(m_Log, "home.Awake home.OnEnable homeChild.Awake homeChild.OnEnable");
    // Runs the Start hooks of Home, so that after the clear the log holds only what the next load
    // causes.
    Steps(1);
    m_Log.clear();
    // The old scene goes completely, with its disable hooks ahead of its destroy hooks, before the
    // first object of the new one awakes. All of this happens inside the call, without a frame.
    ASSERT_TRUE(Scenes::Load("Field"));
    EXPECT_EQ(
        m_Log,
        "home.OnDisable homeChild.OnDisable home.OnDestroy homeChild.OnDestroy field.Awake field.OnEnable");
    m_Log.clear();
    Steps(1);
    EXPECT_EQ(m_Log, "field.Start");
    EXPECT_EQ(Scenes::ActiveScene().name, "Field");
    EXPECT_EQ(Object::Find("HomeRoot"), nullptr);
    EXPECT_EQ(Scenes::Loaded().size(), 1u);
}

TEST_F(SceneTest, KeptTreesSurviveAndTheRestGoes) {
    ASSERT_TRUE(Scenes::Load("Home"));
    // Refs are used throughout because the load destroys some of these objects, and a raw pointer
    // could not tell which.
    Ref<Object> kept = &Kept("kept")->GetObject();
    kept->SetKeepAcrossScenes(true);
    Ref<Object> keptChild = Object::Create("keptChild", kept.Get());
    Ref<Object> later = Object::Create("later");
    Ref<Object> leaving = Object::Create("leaving", kept.Get());
    Ref<Object> dropped = Object::Create("dropped");
    // This object comes from the scene file itself. Moving it under the kept tree is enough to
    // save it, while its old root goes with the scene.
    Ref<Object> homeChild = Object::Find("Child");
    // Moved under the kept tree after it was marked: kept too.
    later->GetTransform().SetParent(&kept->GetTransform());
    homeChild->GetTransform().SetParent(&kept->GetTransform());
    // Taken off the kept tree: stays kept on its own.
    leaving->GetTransform().SetParent(nullptr);
    ASSERT_TRUE(Scenes::Load("Field"));
    EXPECT_TRUE(kept && keptChild && later && homeChild && leaving);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Object::Find("HomeRoot"), nullptr);
    EXPECT_EQ(Object::Find("Other"), nullptr);
    // Being alive is not enough: a kept object must not have received OnDestroy along the way
    // either.
    EXPECT_EQ(m_Log.find("kept.OnDestroy"), std::string::npos);
    EXPECT_EQ(m_Log.find("homeChild.OnDestroy"), std::string::npos);
}

TEST_F(SceneTest, AdditiveScenesComeAndGoWithTheirObjects) {
    ASSERT_TRUE(Scenes::Load("Home"));
    ASSERT_TRUE(Scenes::Load("Overlay", LoadSceneMode::Additive));
    EXPECT_EQ(Scenes::ActiveScene().name, "Home");
    EXPECT_EQ(Scenes::Loaded().size(), 2u);
    // New objects belong to the active scene, and the additive load has left that as Home.
    Object* made = Object::Create("madeInHome");
    EXPECT_EQ(made->SceneHandle(), Scenes::ActiveScene().handle);
    Ref<Object> overlay = Object::Find("OverlayRoot");
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->SceneHandle(), Scenes::GetSceneByName("Overlay").handle);
    std::vector<Object*> roots;
    Scenes::GetRootObjects(Scenes::GetSceneByName("Overlay"), roots);
    EXPECT_EQ(roots, std::vector<Object*>{overlay.Get()});
    ASSERT_TRUE(Scenes::Unload("Overlay"));
    EXPECT_FALSE(overlay);
    EXPECT_TRUE(Object::Find("HomeRoot"));
    EXPECT_FALSE(Scenes::Unload("Home")); // the last scene stays
    // Looking up a scene that is gone gives an invalid Scene that can still be asked.
    EXPECT_FALSE(Scenes::GetSceneByName("Overlay").IsValid());
}

TEST_F(SceneTest, BrokenOrMissingScenesChangeNothing) {
    ASSERT_TRUE(Scenes::Load("Home"));
    m_Log.clear();
    // Each row pairs a name with part of the single line it must log. Places in a file count from
    // 0, so /objects/1 is the second object: a mistake found that late must still leave nothing of
    // the scene behind.
    const struct {
        const char* name;
        const char* error;
    } cases[] = {
        {"Broken", "Broken.json: /objects/1/components/0/m_Lable: unknown field"},
        {"Misshapen", "Misshapen.json: a scene is {\"objects\": [...]}"},
        {"Nowhere", "scene \"Nowhere\": no scene file at"},
        {"../Resources/Prefab/Pair", "not a scene name"},
    };
    for (const auto& c : cases) {
        m_Errors.clear();
        EXPECT_FALSE(Scenes::Load(c.name)) << c.name;
        ASSERT_EQ(m_Errors.size(), 1u) << c.name;
        EXPECT_NE(m_Errors[0].find(c.error), std::string::npos) << m_Errors[0];
    }
    // No hook of Home ran in four failed attempts, so a failure is noticed before the old scene is
    // touched.
    EXPECT_EQ(m_Log, "");
    EXPECT_EQ(Scenes::ActiveScene().name, "Home");
    EXPECT_TRUE(Object::Find("HomeRoot"));
    EXPECT_EQ(Object::Find("Fine"), nullptr);
}

TEST_F(SceneTest, LoadedHandlersAndSceneClockFollowLoads) {
    std::vector<std::string> seen;
    const int id = Scenes::AddLoadedHandler([&](const eng::Scene& s, LoadSceneMode mode) {
        seen.push_back(s.name + (mode == LoadSceneMode::Single ? ":single" : ":additive"));
    });
    // One second passes before the first load, so a clock that the load did not set back would
    // read 1.0 instead of 0.
    Steps(4);
    ASSERT_TRUE(Scenes::Load("Home"));
    EXPECT_EQ(eng::Time::TimeSinceSceneLoad(), 0.0);
    Steps(2);
    EXPECT_EQ(eng::Time::TimeSinceSceneLoad(), 0.5);
    ASSERT_TRUE(Scenes::Load("Overlay", LoadSceneMode::Additive));
    // The handler holds seen by reference and is removed while that still exists. The load of
    // Field after it must not add a third entry.
    Scenes::RemoveLoadedHandler(id);
    ASSERT_TRUE(Scenes::Load("Field"));
    EXPECT_EQ(seen, (std::vector<std::string>{"Home:single", "Overlay:additive"}));
}

// The boot pattern: a task of a scene object loads the next scene, which
// destroys that very object while the task is still running.
class Bootstrap : public eng::Component {
public:
    void Start() override { StartTask(Run()); }
    eng::Task Run() {
        co_await eng::EndOfFrame();
        co_await eng::EndOfFrame();
        // The scene is replaced inside this call, while the task of one of its objects is still
        // running, so the component and the task's own state have to last beyond it.
        const bool loaded = Scenes::Load("Field");
        m_Loaded = loaded; // the component still exists until the frame ends
        co_await eng::NextFrame();
        std::abort(); // never: the task went with its object
    }
    bool m_Loaded = false;
};

TEST_F(SceneTest, TaskMayLoadTheSceneThatEndsIt) {
    ASSERT_TRUE(Scenes::Load("Home"));
    Object* home = Object::Find("HomeRoot");
    Ref<Bootstrap> boot = home->AddComponent<Bootstrap>();
    // Frame 1 runs Start and ends the first wait, and frame 2 ends the second and loads the scene.
    // The third frame is where the task would resume and abort if it had outlived its object.
    Steps(3);
    EXPECT_FALSE(boot);
    EXPECT_NE(Object::Find("FieldRoot"), nullptr);
    EXPECT_EQ(Object::Find("HomeRoot"), nullptr);
}

TEST_F(SceneTest, SingleLoadDropsResourcesNobodyHolds) {
    auto held = eng::Resources::Load<eng::TextAsset>("Only/Asset");
    eng::Resources::Load<eng::TextAsset>("Shared/Note");
    ASSERT_TRUE(Scenes::Load("Home", LoadSceneMode::Additive));
    // The result of 1 means the note was still cached after the additive load. This call drops it,
    // so it has to be loaded again for the single load below.
    EXPECT_EQ(eng::Resources::UnloadUnused(), 1); // an additive load keeps the cache
    eng::Resources::Load<eng::TextAsset>("Shared/Note");
    ASSERT_TRUE(Scenes::Load("Field"));
    EXPECT_EQ(eng::Resources::UnloadUnused(), 0); // the single load already dropped it
    EXPECT_EQ(eng::Resources::Load<eng::TextAsset>("Only/Asset"), held);
}

class SceneSwitcher : public eng::Component {
public:
    void Start() override { StartTask(Run()); }
    eng::Task Run() {
        m_Op = Scenes::LoadAsync("Field");
        m_Op->SetAllowActivation(false);
        // With activation held back the progress stops at 0.9. Waiting for the operation itself at
        // this point would not end, since it completes only once activation is allowed.
        co_await eng::Until([this] { return m_Op->Progress() >= 0.9f; });
        m_ReadyFrame = eng::Time::FrameCount();
        // Two more frames with the scene held back let the test see that none of its objects come
        // in meanwhile.
        co_await eng::NextFrame();
        co_await eng::NextFrame();
        m_Op->SetAllowActivation(true);
        co_await m_Op;
        m_DoneFrame = eng::Time::FrameCount();
    }
    std::shared_ptr<eng::SceneLoadOperation> m_Op;
    std::int64_t m_ReadyFrame = 0;
    std::int64_t m_DoneFrame = 0;
};

TEST_F(SceneTest, AsyncLoadWaitsForActivation) {
    Object* host = Object::Create("host");
    // Field replaces the current scene, so the host must be kept; otherwise the task would end
    // with it and m_DoneFrame would stay 0.
    host->SetKeepAcrossScenes(true);
    auto* switcher = host->AddComponent<SceneSwitcher>();
    Steps(1); // frame 1: asked for
    ASSERT_TRUE(switcher->m_Op);
    EXPECT_FALSE(switcher->m_Op->IsDone());
    Steps(1); // frame 2: read, held back at 0.9
    EXPECT_EQ(switcher->m_ReadyFrame, 2);
    EXPECT_FALSE(switcher->m_Op->IsDone());
    EXPECT_EQ(Object::Find("FieldRoot"), nullptr);
    Steps(2); // frame 4: allowed again after the updates
    EXPECT_EQ(Object::Find("FieldRoot"), nullptr);
    Steps(1); // frame 5: comes in
    EXPECT_TRUE(switcher->m_Op->IsDone());
    EXPECT_FALSE(switcher->m_Op->Failed());
    EXPECT_EQ(switcher->m_DoneFrame, 5);
    EXPECT_NE(Object::Find("FieldRoot"), nullptr);
    EXPECT_EQ(Scenes::ActiveScene().name, "Field");

    // A load that fails still completes after a frame, so a waiting task goes on, and Failed tells
    // it apart from a success.
    auto missing = Scenes::LoadAsync("Nowhere");
    Steps(1);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->Failed());
}

} // namespace
