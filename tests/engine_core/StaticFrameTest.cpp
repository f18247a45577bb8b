#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "tests/engine_core/WorldTest.h"
#include "tests/support/CountingOperatorNew.h"

#include <cstdlib>
#include <new>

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

// A scene in which nothing changes must cost no allocation per frame: a frame
// runs sixty times a second for as long as the game is open.
TEST_F(WorldTest, StaticSceneFrameAllocatesNothing) {
    for (int i = 0; i < 50; ++i) {
        eng::Object* parent = eng::Object::Create("p");
        for (int j = 0; j < 4; ++j) {
            eng::Object::Create("c", parent)->AddComponent<Idle>();
        }
    }
    int rendered = 0;
    eng::Frame::SetRenderHook([&rendered] { ++rendered; });
    Steps(3);
    const AllocationCounter allocations;
    Steps(10);
    EXPECT_EQ(allocations.Count(), 0u);
    EXPECT_EQ(rendered, 13);
}

} // namespace
