/*
 * Checks when a Ref turns empty: at the end of the frame after Destroy, at once after DestroyNow,
 * and when the world is cleared. The tests take Refs to an object or its components, end the
 * target in one of these ways and then read the Refs as booleans.
 */
#include "engine/core/Object.h"
#include "tests/engine_core/WorldTest.h"

namespace {

using eng::Object;
using eng::Ref;

class Marker : public eng::Component {};

TEST_F(WorldTest, RefEmptiesAtEndOfFrameAfterDestroy) {
    Object* p = Object::Create("p");
    Object* c = Object::Create("c", p);
    Ref<Object> parent = p;
    Ref<Object> child = c;
    Ref<Marker> marker = c->AddComponent<Marker>();
    // A Ref to the base type taken from a derived one follows the same component and must empty
    // along with it.
    Ref<eng::Component> base = marker;
    eng::Destroy(p);
    bool aliveAtRender = false;
    // The hook looks at the Refs in the middle of the step, because after Steps(1) they are
    // already empty.
    eng::Frame::SetRenderHook([&] { aliveAtRender = parent && child && marker; });
    EXPECT_TRUE(parent && child && marker);
    EXPECT_TRUE(p->IsDestroying());
    Steps(1);
    EXPECT_TRUE(aliveAtRender);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_FALSE(marker);
    EXPECT_FALSE(base);
    EXPECT_EQ(marker.Get(), nullptr);
}

TEST_F(WorldTest, RefEmptiesAtOnceAfterDestroyNow) {
    Object* o = Object::Create("o");
    Ref<Object> ref = o;
    Ref<Marker> marker = o->AddComponent<Marker>();
    Ref<Object> copy = ref;
    eng::DestroyNow(o);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(marker);
    // Emptied Refs to the same object still compare equal.
    EXPECT_TRUE(ref == copy);
}

TEST_F(WorldTest, RefToDestroyedComponentEmptiesButObjectStays) {
    Object* o = Object::Create("o");
    Ref<Marker> marker = o->AddComponent<Marker>();
    Ref<Object> object = o;
    eng::DestroyNow(marker.Get());
    EXPECT_FALSE(marker);
    EXPECT_TRUE(object);
    EXPECT_EQ(o->GetComponent<Marker>(), nullptr);
    // GetComponent hides the component at once, but the object's own list is only required to be
    // empty after a frame.
    Steps(1);
    EXPECT_TRUE(o->Components().empty());
}

TEST_F(WorldTest, ResetEmptiesEveryRef) {
    Ref<Object> ref = Object::Create("o");
    Clear();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(eng::World::Get().Objects().empty());
}

} // namespace
