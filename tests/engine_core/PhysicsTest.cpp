/*
 * Casts rays at box colliders and checks the order and number of hits, the filters for layer,
 * trigger, distance and active state, and boxes that follow their object's transform. Hits go into
 * a buffer owned by the caller, and the returned count tells how many entries are filled. The
 * fixture's orthographic camera stands at z = -100 looking along +z, so distances follow from the
 * z of the areas.
 */
#include "engine/physics/Physics.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "tests/engine_core/WorldTest.h"

#include <array>

namespace {

using eng::BoxCollider;
using eng::Object;
using eng::Physics;
using eng::RaycastHit;

class PhysicsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // No SetSize follows, so the tests rely on the size that Reset leaves, for which (360,
        // 640) is the screen centre.
        eng::Screen::Reset();
        Object* cam = Object::Create("camera");
        cam->GetTransform().SetLocalPosition({0, 0, -100});
        m_Camera = cam->AddComponent<eng::Camera>();
        m_Camera->SetOrthographicSize(640);
    }
    // A flat 100 x 100 hit area at depth z, centred on (x, y).
    BoxCollider* Area(const char* name, float x, float y, float z, int layer = 0) {
        Object* o = Object::Create(name);
        o->GetTransform().SetLocalPosition({x, y, z});
        o->SetLayer(layer);
        auto* c = o->AddComponent<BoxCollider>();
        c->SetSize({100, 100, 0});
        return c;
    }
    eng::Camera* m_Camera = nullptr;
};

TEST_F(PhysicsTest, ScreenRayHitsNearestFirstIntoAFixedBuffer) {
    // The areas are created in an order that differs from their depth, so the sorted result cannot
    // simply be the order of creation.
    Area("back", 0, 0, 30);
    Area("front", 0, 0, -5);
    // Centred 20 to the side but reaching 50 either way, this one still covers x = 0. The one at
    // 300 begins at 250 and is missed.
    Area("middle", 20, 0, 10);
    Area("aside", 300, 0, 0);
    std::array<RaycastHit, 50> hits;
    // The screen centre looks at world (0, 0).
    const std::size_t n = Physics::RaycastFromScreen(*m_Camera, {360, 640}, hits);
    ASSERT_EQ(n, 3u);
    EXPECT_EQ(hits[0].object->Name(), "front");
    EXPECT_EQ(hits[1].object->Name(), "middle");
    EXPECT_EQ(hits[2].object->Name(), "back");
    EXPECT_NEAR(hits[0].distance, 95.0f - 0.3f, 1e-3f);
    EXPECT_NEAR(hits[2].point.z, 30.0f, 1e-3f);

    // A buffer too small keeps the nearest hits.
    std::array<RaycastHit, 2> two;
    ASSERT_EQ(Physics::RaycastFromScreen(*m_Camera, {360, 640}, two), 2u);
    EXPECT_EQ(two[0].object->Name(), "front");
    EXPECT_EQ(two[1].object->Name(), "middle");
    // The count is what was written, not what was hit: with no room it is 0, although three areas
    // lie on the ray.
    EXPECT_EQ(Physics::RaycastFromScreen(*m_Camera, {360, 640}, std::span<RaycastHit>()), 0u);
}

TEST_F(PhysicsTest, MasksTriggersAndInactiveObjectsFilterHits) {
    Area("ui", 0, 0, 0, 5);
    BoxCollider* trigger = Area("trigger", 0, 0, 10);
    trigger->SetTrigger(true);
    BoxCollider* hidden = Area("hidden", 0, 0, 20);
    hidden->GetObject().SetActive(false);
    BoxCollider* off = Area("off", 0, 0, 25);
    off->SetEnabled(false);
    std::array<RaycastHit, 8> hits;
    const eng::Ray ray{{0, 0, -100}, {0, 0, 1}};
    // Only "ui" on layer 5 and "trigger" on layer 0 can be hit, as "hidden" has an inactive object
    // and "off" a disabled collider. All layers give 2, either layer alone gives 1, and leaving
    // out triggers keeps only "ui". The nearest area is 100 away, beyond a limit of 50.
    const struct {
        int mask;
        bool triggers;
        float maxDistance;
        std::size_t count;
    } cases[] = {
        {Physics::kAllLayers, true, 1000, 2},
        {1 << 5, true, 1000, 1},
        {1 << 0, true, 1000, 1},
        {Physics::kAllLayers, false, 1000, 1},
        {Physics::kAllLayers, true, 50, 0}, // nothing that near
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Physics::Raycast(ray, hits, c.maxDistance, c.mask, c.triggers), c.count) << c.mask;
    }
}

TEST_F(PhysicsTest, BoxFollowsItsObjectsTransform) {
    Object* parent = Object::Create("parent");
    parent->GetTransform().SetLocalScale({2, 2, 2});
    parent->GetTransform().SetLocalEulerAngles({0, 0, 45});
    BoxCollider* box = Area("box", 0, 0, 0);
    // The box keeps its local values here and so takes on the parent's scale and turn, which the
    // expected centre depends on.
    box->GetObject().GetTransform().SetParent(&parent->GetTransform());
    box->SetCenter({40, 0, 0});
    box->SetSize({20, 20, 20});
    std::array<RaycastHit, 4> hits;
    // The centre lands at (40, 0) scaled by 2 and turned 45 degrees: (56.57, 56.57).
    EXPECT_EQ(Physics::Raycast({{56.57f, 56.57f, -50}, {0, 0, 1}}, hits), 1u);
    // Half of the depth 20, doubled by the parent, puts the front face at z = -20, which is 30
    // from the start.
    EXPECT_NEAR(hits[0].distance, 50.0f - 20.0f, 1e-2f);
    // The centre would be here if the scale were applied without the turn.
    EXPECT_EQ(Physics::Raycast({{80, 0, -50}, {0, 0, 1}}, hits), 0u);
    EXPECT_EQ(Physics::Raycast({{56.57f, 56.57f, -50}, {0, 0, 0}}, hits), 0u); // no direction
}

} // namespace
