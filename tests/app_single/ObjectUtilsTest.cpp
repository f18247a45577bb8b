/*
 * Checks the helpers for components, objects, transforms and containers against small object trees
 * and lists. The fixture builds one tree with active, inactive and doubled markers, so that
 * searches differing only in such details give different results. Markers with a log write down
 * when they are enabled, disabled and destroyed, which shows the order and the moment of a change.
 * Deferred destruction takes effect only when a test steps a frame. The container tests need no
 * engine objects and use plain values.
 */
#include "app/single/utils/QXComponent.h"
#include "app/single/utils/QXContainer.h"
#include "app/single/utils/QXSceneObject.h"
#include "app/single/utils/QXTransform.h"
#include "engine/templates/ComponentRegistry.h"
#include "tests/app_support/AppTest.h"

#include <string>
#include <vector>

namespace {

using Module::Utils::QXComponent;
using Module::Utils::QXContainer;
using Module::Utils::QXSceneObject;
using Module::Utils::QXTransform;

// Writes its object's name and the event into a shared text, such as "o.off ". Without a log it is
// silent and only serves as something to find.
class Marker : public eng::Component {
public:
    explicit Marker(std::string* log = nullptr) : m_Log(log) {}
    void OnEnable() override { Note("on"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("gone"); }

private:
    void Note(const char* what) {
        if (m_Log != nullptr) {
            *m_Log += GetObject().Name() + "." + what + " ";
        }
    }
    // Not owned. It has to outlive the component, because disabling and destroying still write to
    // it.
    std::string* m_Log;
};
// No object gets this component, so a search for it has to come back empty.
class Other : public eng::Component {};

class ObjectUtilsTest : public AppTest {
protected:
    // root
    //   a        (Marker)
    //     a1     (Marker, inactive)
    //   b
    //     b1     (Marker, Marker)
    void SetUp() override {
        AppTest::SetUp();
        eng::ComponentRegistry::Register<Marker>("Marker");
        m_Root = eng::Object::Create("root");
        m_A = eng::Object::Create("a", m_Root);
        m_A1 = eng::Object::Create("a1", m_A);
        m_B = eng::Object::Create("b", m_Root);
        m_B1 = eng::Object::Create("b1", m_B);
        m_A->AddComponent<Marker>();
        m_A1->AddComponent<Marker>();
        // The inactive object separates the searches that look at every object from those that
        // skip inactive ones.
        m_A1->SetActive(false);
        m_B1->AddComponent<Marker>();
        m_B1->AddComponent<Marker>();
    }

    // Outlives the world's teardown, which still calls OnDisable and OnDestroy.
    std::string m_Log;
    eng::Object* m_Root = nullptr;
    eng::Object *m_A = nullptr, *m_A1 = nullptr, *m_B = nullptr, *m_B1 = nullptr;
};

TEST_F(ObjectUtilsTest, ComponentSearches) {
    // Looks only at the object itself, and the root carries no Marker.
    EXPECT_EQ(QXComponent::Get<Marker>(m_Root), nullptr);
    EXPECT_EQ(QXComponent::GetInChildren<Marker>(m_Root), m_A->GetComponent<Marker>());
    EXPECT_EQ(QXComponent::GetInChild<Marker>(m_Root, 0), m_A->GetComponent<Marker>());
    // The root has two children, so index 2 is out of range and gives null.
    EXPECT_EQ(QXComponent::GetInChild<Marker>(m_Root, 2), nullptr);
    EXPECT_EQ(QXComponent::GetInChild<Marker>(m_Root, "b/b1"), m_B1->GetComponent<Marker>());
    // The search upward begins at the object itself. From b it passes b and root, which have no
    // Marker, and ends with null.
    EXPECT_EQ(QXComponent::FindInParents<Marker>(m_A1), m_A1->GetComponent<Marker>());
    EXPECT_EQ(QXComponent::FindInParents<Marker>(m_B), nullptr);
    // The own walk reaches inactive objects; the engine's search does not.
    EXPECT_EQ(QXComponent::FindInChildren<Marker>(m_A1), m_A1->GetComponent<Marker>());
    EXPECT_EQ(QXComponent::GetInChildren<Marker>(m_A1), nullptr);

    std::vector<Marker*> found;
    // The list gets one Marker for each object that has any, in child order with inactive objects
    // included. That is why b1 appears once although it carries two.
    QXComponent::FindInChildren(m_Root, found);
    EXPECT_EQ(found, (std::vector<Marker*>{m_A->GetComponent<Marker>(), m_A1->GetComponent<Marker>(),
                                           m_B1->GetComponent<Marker>()}));
    found.clear();
    // With false the inactive a1 is left out, so only the Marker of a remains.
    QXComponent::Collect(m_A, false, found);
    EXPECT_EQ(found.size(), 1u);

    // Every one on the object, else the first child with any.
    EXPECT_EQ(QXComponent::GetComponents<Marker>(m_B1).size(), 2u);
    // Since b has none, the search goes on to b1 and returns both of its markers. From the root it
    // stops at a, so the markers of b1 are not added there.
    EXPECT_EQ(QXComponent::GetComponents<Marker>(m_B).size(), 2u);
    EXPECT_EQ(QXComponent::GetComponents<Marker>(m_Root),
              (std::vector<Marker*>{m_A->GetComponent<Marker>()}));
    EXPECT_TRUE(QXComponent::GetComponents<Other>(m_Root).empty());

    EXPECT_EQ(QXComponent::GetOrAdd<Marker>(m_A, false), m_A->GetComponent<Marker>());
    // With true a new Marker is added although a already has one, so the result differs from the
    // first one that GetComponent returns.
    EXPECT_NE(QXComponent::GetOrAdd<Marker>(m_A, true), m_A->GetComponent<Marker>());
    EXPECT_EQ(QXComponent::Get<Marker>(nullptr), nullptr);
    EXPECT_EQ(QXComponent::GetOrAdd<Marker>(nullptr, true), nullptr);
}

TEST_F(ObjectUtilsTest, LayersChangeOverTheWholeTreeOrOnlyFromOneLayer) {
    m_B->SetLayer(3);
    // Changes only objects that are on layer 0. The walk does not stop at b, which is on layer 3,
    // so b1 below it still changes.
    QXComponent::SetLayer(m_Root, 5, true, 0);
    EXPECT_EQ(m_Root->Layer(), 5);
    EXPECT_EQ(m_B->Layer(), 3);
    EXPECT_EQ(m_B1->Layer(), 5); // below an object that kept its layer
    // With false only the root itself changes and its children keep layer 5.
    QXComponent::SetLayer(m_Root, 7, false);
    EXPECT_EQ(m_A->Layer(), 5);

    eng::Object* loose = eng::Object::Create("loose");
    eng::Object::Create("leaf", loose);
    // The attached object takes the layer of its new parent, and so does the leaf below it.
    QXTransform::AttachChildWithLayer(&m_B->GetTransform(), &loose->GetTransform());
    EXPECT_EQ(loose->Layer(), 3);
    EXPECT_EQ(loose->GetTransform().Child(0)->GetObject().Layer(), 3);
}

TEST_F(ObjectUtilsTest, SetActiveChangesOnlyADifferentState) {
    std::string& log = m_Log;
    eng::Object* object = eng::Object::Create("o");
    object->AddComponent<Marker>(&log);
    // Removes the entry written when the component was enabled on being added.
    log.clear();
    QXSceneObject::SetActive(object, true);
    EXPECT_EQ(log, "");
    QXSceneObject::SetActive(object, false);
    // The second call finds the object already inactive and causes no further event, so the log
    // holds a single "o.off ".
    QXSceneObject::SetActive(object, false);
    EXPECT_EQ(log, "o.off ");
    QXSceneObject::SetActive(nullptr, true);

    QXSceneObject::SetActiveChildren(m_A, true);
    EXPECT_TRUE(m_A1->ActiveSelf());
    // Only the direct children are switched. The own flag of a1 stays true although its parent a
    // is now inactive.
    QXSceneObject::SetActiveChildren(m_Root, false);
    EXPECT_FALSE(m_A->ActiveSelf());
    EXPECT_FALSE(m_B->ActiveSelf());
    EXPECT_TRUE(m_A1->ActiveSelf());
}

TEST_F(ObjectUtilsTest, DestroyChildrenGoesFromTheLastChild) {
    std::string& log = m_Log;
    eng::Object* parent = eng::Object::Create("p");
    for (const char* name : {"first", "second", "third"}) {
        eng::Object::Create(name, parent)->AddComponent<Marker>(&log);
    }
    // Clears the "on" entries, so that only what the destruction causes is left to compare.
    log.clear();
    // Nothing happens to the children yet: the log stays empty and the count stays at 3 until the
    // frame is stepped.
    QXTransform::DestroyChildren(&parent->GetTransform());
    EXPECT_EQ(log, "");
    EXPECT_EQ(parent->GetTransform().ChildCount(), 3u); // at the end of the frame
    Step();
    EXPECT_EQ(log, "third.off third.gone second.off second.gone first.off first.gone ");

    log.clear();
    for (const char* name : {"x", "y"}) {
        eng::Object::Create(name, parent)->AddComponent<Marker>(&log);
    }
    log.clear();
    // No step is needed here. The children are gone when the call returns, again from the last to
    // the first.
    QXTransform::DestroyChildrenImmediate(&parent->GetTransform());
    EXPECT_EQ(log, "y.off y.gone x.off x.gone ");
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0u);
}

TEST_F(ObjectUtilsTest, DestroyFormsAndClones) {
    // The references turn false once their object is destroyed, so they can be tested where the
    // raw pointers could no longer be used.
    eng::Ref<eng::Object> a(m_A), b(m_B), b1(m_B1);
    // The quaternion takes w first, so this is the identity rotation.
    eng::Object* clone = QXSceneObject::Instantiate(m_B, {1.0f, 2.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetTransform().Position(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(QXComponent::GetInChild<Marker>(clone, "b1") != nullptr, true);
    EXPECT_EQ(QXSceneObject::Instantiate(nullptr), nullptr);

    // The object is inactive at once but is destroyed only by the step below.
    QXSceneObject::DeactivateAndDestroy(m_A);
    EXPECT_FALSE(a->ActiveSelf());
    // One step does not reach the delay of 0.5 s, so b is still there after it.
    QXSceneObject::Destroy(m_B, 0.5f);
    Step();
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    // Takes the whole tree with it at once, including b1 below b, whose own delay has not run out.
    QXSceneObject::DestroyImmediate(m_Root);
    EXPECT_FALSE(b1);
}

TEST_F(ObjectUtilsTest, TransformHelpers) {
    m_Root->GetTransform().SetLocalScale({2.0f, 4.0f, 0.5f});
    // The local scale has to cancel that of the parent: 3/2, 3/4 and 3/0.5 give 1.5, 0.75 and 6,
    // which come out as 3 on each axis in the world.
    QXTransform::SetWorldScale(&m_A->GetTransform(), 3.0f);
    const glm::vec3 world = m_A->GetTransform().LossyScale();
    EXPECT_FLOAT_EQ(world.x, 3.0f);
    EXPECT_FLOAT_EQ(world.y, 3.0f);
    EXPECT_FLOAT_EQ(world.z, 3.0f);
    // A flattened parent cannot be undone from below: that axis stays finite.
    m_Root->GetTransform().SetLocalScale({0.0f, 4.0f, 1.0f});
    QXTransform::SetWorldScale(&m_A->GetTransform(), 2.0f);
    // On x the parent's scale is 0, so there is no quotient and the local value is 1. The other
    // axes are 2/4 = 0.5 and 2/1 = 2.
    EXPECT_EQ(m_A->GetTransform().LocalScale(), glm::vec3(1.0f, 0.5f, 2.0f));

    m_B->GetTransform().SetLocalPosition({4, 5, 6});
    eng::Object* loose = eng::Object::Create("loose");
    loose->GetTransform().SetLocalPosition({9, 9, 9});
    loose->GetTransform().SetLocalScale({2, 2, 2});
    // Attaching resets the local position and scale, so the earlier 9s and 2s are gone and the
    // child sits exactly on its parent.
    QXTransform::AttachChild(&m_B->GetTransform(), &loose->GetTransform());
    EXPECT_EQ(loose->GetTransform().Parent(), &m_B->GetTransform());
    EXPECT_EQ(loose->GetTransform().LocalPosition(), glm::vec3(0.0f));
    EXPECT_EQ(loose->GetTransform().LocalScale(), glm::vec3(1.0f));
    // Copies from the first transform to the second.
    QXTransform::CopyLocal(&m_B->GetTransform(), &loose->GetTransform());
    EXPECT_EQ(loose->GetTransform().LocalPosition(), glm::vec3(4, 5, 6));

    // Searches: a name directly below first, then deeper in child order.
    EXPECT_EQ(QXTransform::FindDeep(&m_Root->GetTransform(), "b1"), &m_B1->GetTransform());
    EXPECT_EQ(QXTransform::FindDeep(&m_Root->GetTransform(), "nothing"), nullptr);
    EXPECT_EQ(QXTransform::FindChildOf(&m_Root->GetTransform(), m_A1), &m_A1->GetTransform());
    // The object has to lie below the given transform, and b1 is in the other branch.
    EXPECT_EQ(QXTransform::FindChildOf(&m_A->GetTransform(), m_B1), nullptr);
    EXPECT_EQ(QXTransform::FindInParentsByName(&m_B1->GetTransform(), "root"), &m_Root->GetTransform());
    // The start object itself is matched too. A name beside the path to the root, like a, is not
    // found.
    EXPECT_EQ(QXTransform::FindInParentsByName(&m_B1->GetTransform(), "b1"), &m_B1->GetTransform());
    EXPECT_EQ(QXTransform::FindInParentsByName(&m_B1->GetTransform(), "a"), nullptr);
    EXPECT_EQ(QXTransform::Find(nullptr, "a"), nullptr);
}

TEST(ContainerTest, ResizeListsAndArrays) {
    const std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // With keep the old values up to the new size stay and new places are zero. Without it all
    // places are zero.
    struct Case {
        int size;
        bool keep;
        std::vector<int> list;
    };
    const Case cases[] = {
        {4, true, {1, 2, 3, 4}},
        {4, false, {0, 0, 0, 0}},
        {12, true, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0}},
        {12, false, std::vector<int>(12, 0)},
        {0, true, {}},
        {-3, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << (c.keep ? " keep" : ""));
        // Resize works in place, so each case starts from a fresh copy of the ten values.
        std::vector<int> list = ten;
        QXContainer::Resize(list, c.size, c.keep);
        EXPECT_EQ(list, c.list);

        QXContainer::Array<int> array = ten;
        QXContainer::Resize(array, c.size, c.keep);
        // A size of zero or less leaves the array without a value, while the list above is merely
        // empty.
        if (c.size <= 0) {
            EXPECT_FALSE(array.has_value());
        } else {
            EXPECT_EQ(*array, c.list);
        }
    }
}

TEST(ContainerTest, DistinctAndCopy) {
    std::vector<int> list{3, 1, 3, 2, 1};
    // The first of equal values stays in its place, so 3, 1, 3, 2, 1 becomes 3, 1, 2.
    QXContainer::Distinct(list);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));

    std::vector<int> destination{9, 9, 9, 9};
    // The destination takes on the size of the source and shrinks from four entries to three.
    QXContainer::Copy(list, destination);
    EXPECT_EQ(destination, list);

    QXContainer::Array<int> kept = std::vector<int>{7};
    // A source without a value and one with an empty list both leave the destination as it was.
    // Only the source with entries further down replaces the 7.
    QXContainer::Copy(QXContainer::Array<int>(), kept);
    QXContainer::Copy(QXContainer::Array<int>(std::vector<int>{}), kept);
    EXPECT_EQ(kept, std::vector<int>{7});
    QXContainer::Copy(QXContainer::Array<int>(std::vector<int>{1, 2}), kept);
    EXPECT_EQ(kept, (std::vector<int>{1, 2}));
}

} // namespace
