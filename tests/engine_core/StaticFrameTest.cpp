#include "engine/core/Object.h"
#include "engine/task/Waits.h"
#include "tests/engine_core/WorldTest.h"

#include <cstdlib>
#include <new>

namespace {

bool g_Counting = false;
long g_Allocations = 0;

} // namespace

// The replacement pair below is matched (new takes from malloc, delete gives
// back to free); g++ cannot see that through the replacement and warns.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
namespace {

void* Allocate(std::size_t size) noexcept {
    if (g_Counting) {
        ++g_Allocations;
    }
    return std::malloc(size == 0 ? 1 : size);
}

} // namespace

// Every plain form is replaced, so that each pointer goes back the way it came.
void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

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
    g_Allocations = 0;
    g_Counting = true;
    Steps(10);
    g_Counting = false;
    EXPECT_EQ(g_Allocations, 0);
    EXPECT_EQ(rendered, 13);
}

} // namespace
