#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "tests/engine_core/WorldTest.h"
#include "tests/support/CountingOperatorNew.h"

#include <cstdlib>
#include <new>
#include <stdexcept>

namespace {

class Idle : public eng::Component {
public:
    void Update() override { m_Frames += 1; }
    void LateUpdate() override { m_Frames += 1; }
    void Start() override { StartTask(Wait()); }
    eng::Task Wait() {
        co_await eng::Seconds(1000.0);
        co_await eng::NextFrame();
    }
    int m_Frames = 0;
};

// Fifty parents of four idle children each, under `root` when one is given.
void CreateIdleTree(eng::Object* root) {
    for (int i = 0; i < 50; ++i) {
        eng::Object* parent = eng::Object::Create("p", root);
        for (int j = 0; j < 4; ++j) {
            eng::Object::Create("c", parent)->AddComponent<Idle>();
        }
    }
}

// A scene in which nothing changes must cost no allocation per frame: a frame
// runs sixty times a second for as long as the game is open.
TEST_F(WorldTest, StaticSceneFrameAllocatesNothing) {
    CreateIdleTree(nullptr);
    int rendered = 0;
    eng::Frame::SetRenderHook([&rendered] { ++rendered; });
    Steps(3);
    const AllocationCounter allocations;
    Steps(10);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(rendered, 13);
}

// A board switches every tile view at each new stage, and popups switch whole
// branches: once switched both ways, switching a branch costs no allocation.
TEST_F(WorldTest, SwitchingAWarmBranchAllocatesNothing) {
    eng::Object* root = eng::Object::Create("root");
    CreateIdleTree(root);
    Steps(3);
    root->SetActive(false);
    root->SetActive(true);
    const AllocationCounter allocations;
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(allocations.Count(), 0u);
}

class ThrowOnEnable : public eng::Component {
public:
    void OnEnable() override {
        if (m_Armed) {
            throw std::runtime_error("enable failed");
        }
    }
    bool m_Armed = false;
};

// A hook that throws leaves no part of its switch behind: the next switches of
// the same branch still fit in what the warm switches took.
TEST_F(WorldTest, AHookThatThrowsLeavesTheSwitchWarm) {
    eng::Object* root = eng::Object::Create("root");
    auto* thrower = root->AddComponent<ThrowOnEnable>();
    CreateIdleTree(root);
    Steps(3);
    root->SetActive(false);
    root->SetActive(true);
    thrower->m_Armed = true;
    root->SetActive(false);
    EXPECT_THROW(root->SetActive(true), std::runtime_error);
    thrower->m_Armed = false;
    const AllocationCounter allocations;
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_TRUE(thrower->IsActiveAndEnabled());
}

} // namespace
