/*
 * Checks transform arithmetic, parent links and path or component lookups on small trees, with
 * expected numbers worked out by hand. Objects are built under a parent, moved or re-parented, and
 * then read back in local and world space.
 */
#include "engine/core/Object.h"
#include "tests/engine_core/WorldTest.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using eng::Object;

// Rotations and inverse transforms leave small float errors, so exact equality would fail. A
// failure is reported at these lines, not at the caller's.
void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(WorldTest, WorldPositionFollowsParentChain) {
    Object* p = Object::Create("p");
    Object* c = Object::Create("c", p);
    auto& pt = p->GetTransform();
    auto& ct = c->GetTransform();
    pt.SetLocalPosition({10, 0, 0});
    pt.SetLocalScale({2, 2, 1});
    pt.SetLocalEulerAngles({0, 0, 90});
    ct.SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then (10,
    // 2, 0).
    ExpectNear(ct.Position(), {10, 2, 0});
    ExpectNear(ct.LossyScale(), {2, 2, 1});
    ExpectNear(ct.InverseTransformPoint(ct.Position()), {0, 0, 0});
    ct.SetPosition({10, 4, 0});
    // The way back: (10, 4, 0) minus the parent's position is (0, 4, 0), turned back (4, 0, 0),
    // halved (2, 0, 0).
    ExpectNear(ct.LocalPosition(), {2, 0, 0});
}

TEST_F(WorldTest, ReparentKeepsLocalOrWorld) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b");
    Object* c = Object::Create("c", a);
    a->GetTransform().SetLocalPosition({5, 0, 0});
    b->GetTransform().SetLocalPosition({0, 3, 0});
    b->GetTransform().SetLocalScale({2, 2, 2});
    c->GetTransform().SetLocalPosition({1, 1, 0});
    // With true the world pose is kept, so the local position becomes (6/2, (1 - 3)/2, 0) = (3,
    // -1, 0).
    c->GetTransform().SetParent(&b->GetTransform(), true);
    ExpectNear(c->GetTransform().Position(), {6, 1, 0});
    ExpectNear(c->GetTransform().LocalScale(), {0.5f, 0.5f, 0.5f});
    c->GetTransform().SetParent(&a->GetTransform());
    // Without the flag the local (3, -1, 0) is kept and a's (5, 0, 0) is added.
    ExpectNear(c->GetTransform().Position(), {8, -1, 0});
}

TEST_F(WorldTest, ChildrenKeepOrderAndPathsResolve) {
    Object* root = Object::Create("root");
    Object* a = Object::Create("a", root);
    Object* b = Object::Create("b", root);
    Object* deep = Object::Create("deep", b);
    auto& rt = root->GetTransform();
    EXPECT_EQ(rt.Child(0), &a->GetTransform());
    b->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(rt.Child(0), &b->GetTransform());
    EXPECT_EQ(a->GetTransform().SiblingIndex(), 1u);
    EXPECT_EQ(rt.Find("b/deep"), &deep->GetTransform());
    // Climbs from deep to b, then to root, and goes down to a.
    EXPECT_EQ(deep->GetTransform().Find("../../a"), &a->GetTransform());
    EXPECT_EQ(rt.Find("b/missing"), nullptr);
    EXPECT_EQ(rt.Find(""), &rt);
}

TEST_F(WorldTest, ParentingUnderOwnDescendantIsRefused) {
    Object* a = Object::Create("a");
    Object* b = Object::Create("b", a);
    // Accepting this would close a loop of parents; the refused call must leave both links as they
    // were.
    a->GetTransform().SetParent(&b->GetTransform());
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(b->Parent(), a);
    a->GetTransform().SetParent(&a->GetTransform());
    EXPECT_EQ(a->Parent(), nullptr);
}

// Re-parenting under an object that is already gone would leave the child
// pointing at freed memory; it stays where it was.
class Adopter : public eng::Component {
public:
    explicit Adopter(Object* child) : m_Child(child) {}
    void OnDestroy() override { m_Child->GetTransform().SetParent(&GetTransform()); }
    Object* m_Child;
};

TEST_F(WorldTest, DyingObjectTakesNoNewChildren) {
    Object* child = Object::Create("child");
    Object* dying = Object::Create("dying");
    dying->AddComponent<Adopter>(child);
    // Had the child been adopted, it could have died with the new parent; the Ref shows whether it
    // lives before it is used.
    eng::Ref<Object> kept = child;
    eng::DestroyNow(dying);
    Steps(1);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Parent(), nullptr);
    EXPECT_EQ(Object::Find("child"), child);
}

TEST_F(WorldTest, ComponentLookupsWalkTheTree) {
    struct Mark : eng::Component {};
    Object* root = Object::Create("root");
    Object* mid = Object::Create("mid", root);
    Object* leaf = Object::Create("leaf", mid);
    auto* m = mid->AddComponent<Mark>();
    EXPECT_EQ(root->GetComponentInChildren<Mark>(), m);
    EXPECT_EQ(leaf->GetComponentInParent<Mark>(), m);
    EXPECT_EQ(leaf->GetComponent<Mark>(), nullptr);
    mid->SetActive(false);
    // An inactive object is skipped by default; passing true includes it.
    EXPECT_EQ(root->GetComponentInChildren<Mark>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Mark>(true), m);
    EXPECT_FALSE(leaf->ActiveInHierarchy());
    // The leaf's own flag stays set; only its ancestor makes it inactive in the hierarchy.
    EXPECT_TRUE(leaf->ActiveSelf());
}

} // namespace
