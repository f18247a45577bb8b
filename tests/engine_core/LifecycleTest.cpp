/*
 * Checks the order in which lifecycle hooks reach components as objects are created, switched on
 * and off, and destroyed. The table holds short scripts whose Recorder components write to one log
 * string, and the finished log is compared with an expected text. The tests after it cover hooks
 * that act on the world while it is still calling them: a component destroying its own object, a
 * parent looking at its child, and an enable hook that switches on another branch.
 */
#include "engine/core/Object.h"
#include "tests/engine_core/WorldTest.h"

#include <functional>

namespace {

using eng::Object;

// One row of the table: run drives the world, and expected is the whole log afterwards, spaces
// included. The comparison is exact, so an extra hook fails a case just as a missing one does.
struct LifecycleCase {
    const char* name;
    std::function<void(std::string& log)> run;
    const char* expected;
};

// GoogleTest finds this by argument type and prints the case by name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

class Lifecycle : public WorldTest, public ::testing::WithParamInterface<LifecycleCase> {};

// Keeps only the hooks that matter for ordering; a frame boundary shows as '|'.
void Frame(std::string& log) {
    // The mark is written before the step, so hooks after a '|' belong to the frame it opens. With
    // an empty log this leaves a leading space, which the expected text of such a case has to
    // carry.
    log += " |";
    // A quarter is exact in binary floating point, so two steps add up to precisely 0.5 and the
    // delayed destroy falls due in a known frame.
    eng::Frame::Step(0.25);
}

const LifecycleCase kCases[] = {
    {"CreateStartUpdateDestroy",
     [](std::string& log) {
         Object* o = Object::Create("a");
         // Awake and OnEnable run inside this call, ahead of the first '|'. Start waits for the
         // next frame, where it comes just before the first Update.
         o->AddComponent<Recorder>("a", log);
         Frame(log);
         // This only marks the object: the second frame still updates it, and OnDisable and
         // OnDestroy come at that frame's end. The third frame shows that nothing is left to call.
         eng::Destroy(o);
         Frame(log);
         Frame(log);
     },
     "a.Awake a.OnEnable | a.Start a.Update a.LateUpdate | a.Update a.LateUpdate a.OnDisable a.OnDestroy |"},
    {"InactiveObjectWaitsForActivation",
     [](std::string& log) {
         Object* o = Object::Create("a");
         o->SetActive(false);
         // On an inactive object even Awake is held back. The later SetActive(true) delivers Awake
         // and OnEnable at once, and Start still waits for a frame.
         o->AddComponent<Recorder>("a", log);
         Frame(log);
         o->SetActive(true);
         Frame(log);
     },
     " | a.Awake a.OnEnable | a.Start a.Update a.LateUpdate"},
    {"DisabledComponentAwakesButDoesNotStart",
     [](std::string& log) {
         Object* o = Object::Create("a");
         auto* r = o->AddComponent<Recorder>("a", log);
         // Disabled before its first frame, the component goes through that frame without Start or
         // Update. Start is postponed, not lost: it comes in the first frame after it is enabled
         // again.
         r->SetEnabled(false);
         Frame(log);
         r->SetEnabled(true);
         Frame(log);
         // Switching off and on after Start repeats OnDisable and OnEnable but neither Awake nor
         // Start.
         r->SetEnabled(false);
         r->SetEnabled(true);
         Frame(log);
     },
     "a.Awake a.OnEnable a.OnDisable | a.OnEnable | a.Start a.Update a.LateUpdate a.OnDisable a.OnEnable | "
     "a.Update "
     "a.LateUpdate"},
    {"DeactivatingParentDisablesChildren",
     [](std::string& log) {
         Object* p = Object::Create("p");
         Object* c = Object::Create("c", p);
         p->AddComponent<Recorder>("p", log);
         c->AddComponent<Recorder>("c", log);
         Frame(log);
         p->SetActive(false);
         Frame(log);
         // The child is already inactive through its parent, so changing its own flag calls no
         // hook. It does count when the parent comes back: only p gets OnEnable and updates.
         c->SetActive(false);
         p->SetActive(true);
         Frame(log);
     },
     "p.Awake p.OnEnable c.Awake c.OnEnable | p.Start c.Start p.Update c.Update p.LateUpdate c.LateUpdate "
     "p.OnDisable c.OnDisable | p.OnEnable | p.Update p.LateUpdate"},
    {"DestroyWithDelayUsesScaledTime",
     [](std::string& log) {
         Object* o = Object::Create("a");
         o->AddComponent<Recorder>("a", log);
         eng::Destroy(o, 0.5);
         Frame(log); // t = 0.25
         Frame(log); // t = 0.5: goes at this frame's end
         Frame(log);
     },
     "a.Awake a.OnEnable | a.Start a.Update a.LateUpdate | a.Update a.LateUpdate a.OnDisable a.OnDestroy |"},
    {"DestroyNowOfParentTakesChildren",
     [](std::string& log) {
         Object* p = Object::Create("p");
         Object* c = Object::Create("c", p);
         p->AddComponent<Recorder>("p", log);
         c->AddComponent<Recorder>("c", log);
         // No frame is needed: OnDisable goes through the whole branch, parent first, before the
         // first OnDestroy, and all of it is logged ahead of the '|'.
         eng::DestroyNow(p);
         Frame(log);
     },
     "p.Awake p.OnEnable c.Awake c.OnEnable p.OnDisable c.OnDisable p.OnDestroy c.OnDestroy |"},
    {"DestroyedComponentGoesAloneAtEndOfFrame",
     [](std::string& log) {
         Object* o = Object::Create("a");
         auto* r = o->AddComponent<Recorder>("a", log);
         o->AddComponent<Recorder>("b", log);
         Frame(log);
         // The target is the component, not its object, so b gets no OnDisable. The marked one is
         // still updated in this frame.
         eng::Destroy(r);
         Frame(log);
     },
     "a.Awake a.OnEnable b.Awake b.OnEnable | a.Start b.Start a.Update b.Update a.LateUpdate b.LateUpdate | "
     "a.Update b.Update a.LateUpdate b.LateUpdate a.OnDisable a.OnDestroy"},
    {"PauseAndQuitReachLiveComponents",
     [](std::string& log) {
         Object* o = Object::Create("a");
         o->AddComponent<Recorder>("a", log);
         Object* off = Object::Create("off");
         off->SetActive(false);
         off->AddComponent<Recorder>("off", log);
         // True reaches the hook logged as Pause and false the one logged as Resume. The component
         // on the inactive object hears neither, nor the quit.
         eng::Frame::ApplicationPause(true);
         eng::Frame::ApplicationPause(false);
         eng::Frame::ApplicationQuit();
     },
     "a.Awake a.OnEnable a.Pause a.Resume a.Quit"},
};

TEST_P(Lifecycle, CallsHooksInOrder) {
    GetParam().run(m_Log);
    EXPECT_EQ(m_Log, GetParam().expected);
}

// The lambda turns the row's name into the test's suffix, for which GoogleTest accepts only
// letters, digits and underscores, without duplicates.
INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A component that destroys its own object from Update must finish that call
// safely and be gone by the end of the frame.
class SelfDestroyer : public eng::Component {
public:
    void Update() override {
        eng::DestroyNow(&GetObject());
        // This writes to the component after its object was destroyed, so its memory has to last
        // until Update returns.
        m_Ran = true;
    }
    bool m_Ran = false;
};

TEST_F(WorldTest, DestroyingOwnObjectFromUpdateIsSafe) {
    Object* o = Object::Create("a");
    auto* d = o->AddComponent<SelfDestroyer>();
    eng::Ref<SelfDestroyer> ref(d);
    Object* other = Object::Create("b");
    other->AddComponent<Recorder>("b", m_Log);
    Steps(1);
    EXPECT_FALSE(ref);
    // The object that vanished in mid-frame must not cut the round of updates short: b still gets
    // its turn.
    EXPECT_NE(m_Log.find("b.Update"), std::string::npos);
    EXPECT_EQ(Object::Find("a"), nullptr);
}

// Hooks see the whole branch in its new state: a parent's enable hook already finds its
// children active, and its disable hook finds them inactive.
class BranchWatcher : public eng::Component {
public:
    explicit BranchWatcher(Object* child) : m_Child(child) {}
    void OnEnable() override { m_ChildActiveOnEnable = m_Child->ActiveInHierarchy(); }
    void OnDisable() override { m_ChildActiveOnDisable = m_Child->ActiveInHierarchy(); }
    Object* m_Child;
    // Both flags start as the opposite of what the test expects, so a hook that did not run fails
    // it too.
    bool m_ChildActiveOnEnable = false;
    bool m_ChildActiveOnDisable = true;
};

TEST_F(WorldTest, HooksSeeTheWholeBranchInItsNewState) {
    Object* root = Object::Create("root");
    // Building under an inactive root keeps the hooks waiting until the tree is complete; one
    // SetActive(true) then switches parent and child together.
    root->SetActive(false);
    Object* parent = Object::Create("parent", root);
    Object* child = Object::Create("child", parent);
    auto* watcher = parent->AddComponent<BranchWatcher>(child);
    root->SetActive(true);
    EXPECT_TRUE(watcher->m_ChildActiveOnEnable);
    root->SetActive(false);
    EXPECT_FALSE(watcher->m_ChildActiveOnDisable);
}

// An enable hook may switch on another branch, larger than the one being switched: both end
// with every hook run once, and the rest of the first branch still gets its turn afterwards.
class Switcher : public eng::Component {
public:
    explicit Switcher(Object* other) : m_Other(other) {}
    void OnEnable() override { m_Other->SetActive(true); }
    Object* m_Other;
};

TEST_F(WorldTest, AnEnableHookMaySwitchOnAnotherBranch) {
    Object* other = Object::Create("other");
    other->SetActive(false);
    std::string expected;
    // These recorders sit under an inactive object, so the log stays empty while the expected text
    // is put together.
    for (int i = 0; i < 64; ++i) {
        Object::Create("o", other)->AddComponent<Recorder>("o", m_Log);
        expected += i == 0 ? "o.Awake o.OnEnable" : " o.Awake o.OnEnable";
    }
    Object* root = Object::Create("root");
    root->SetActive(false);
    Object::Create("first", root)->AddComponent<Switcher>(other);
    Object::Create("last", root)->AddComponent<Recorder>("last", m_Log);
    // The Switcher on "first" turns on the other branch from inside this call. Its 64 pairs of
    // hooks are logged before the outer switch goes on to "last".
    root->SetActive(true);
    EXPECT_EQ(m_Log, expected + " last.Awake last.OnEnable");
}

} // namespace
