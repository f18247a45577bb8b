/*
 * Exercises the Module::SGT holder over a plain struct and over an engine component that lives on
 * a scene object. The holders are reached through static calls and keep their instance between
 * calls, so the fixture empties both after each test. Weak eng::Ref handles show whether an object
 * still exists. Removal through eng::Destroy, and of a surplus object, shows only after a frame
 * step, while Held::Destroy acts at once.
 */
#include "app/single/SGT.h"
#include "engine/io/Paths.h"
#include "tests/app_support/AppTest.h"

#include <string>

namespace {

struct PlainService {
    int value = 0;
};

namespace Services {
class HeldComponent : public eng::Component {};
} // namespace Services

using Plain = Module::SGT<PlainService>;
using Held = Module::SGT<Services::HeldComponent>;

class SGTTest : public AppTest {
protected:
    // The holders are emptied before the base class resets the world, so Held does not keep a
    // component whose object the reset removes.
    void TearDown() override {
        Plain::Destroy();
        Held::Clear();
        AppTest::TearDown();
    }
};

TEST_F(SGTTest, PlainCreateKeepsTheFirstInstance) {
    PlainService* first = Plain::Create();
    first->value = 7;
    EXPECT_EQ(Plain::Create(), first);
    EXPECT_EQ(Plain::Instance()->value, 7);
    Plain::Destroy();
    EXPECT_EQ(Plain::Instance(), nullptr);

    PlainService outside;
    // The holder now has the address of a local, so it must let go before the test returns.
    Plain::Set(&outside);
    EXPECT_EQ(Plain::Instance(), &outside);
    EXPECT_EQ(Plain::Create(), &outside);
    Plain::Clear(); // not owned: nothing is freed
    EXPECT_EQ(Plain::Instance(), nullptr);
}

TEST_F(SGTTest, CreateOnObjectWhileHeldDestroysTheSurplusObject) {
    eng::Object* first = eng::Object::Create("first");
    Services::HeldComponent* held = Held::CreateOnObject(first);
    ASSERT_NE(held, nullptr);
    // An object that carries no explicit name gets the full type name, namespaces included.
    EXPECT_EQ(first->Name(), "(anonymous namespace)::Services::HeldComponent");
    EXPECT_TRUE(first->KeepAcrossScenes());

    eng::Ref<eng::Object> surplus(eng::Object::Create("surplus"));
    EXPECT_EQ(Held::CreateOnObject(surplus.Get()), held);
    // The surplus object goes in the frame step, so the weak handle is read only after it.
    Step();
    EXPECT_FALSE(surplus);
    EXPECT_EQ(Held::Instance(), held);
}

TEST_F(SGTTest, CreateFormsNameTheObjectAndReuseItsComponent) {
    eng::Object* given = eng::Object::Create("given");
    auto* existing = given->AddComponent<Services::HeldComponent>();
    // A component of the right type already on the object is adopted; no second one is added.
    EXPECT_EQ(Held::Create(given, "Service"), existing);
    EXPECT_EQ(given->Name(), "Service");
    // A second create form changes nothing and leaves its object alone.
    eng::Ref<eng::Object> other(eng::Object::Create("other"));
    EXPECT_EQ(Held::Create(other.Get(), "Other"), existing);
    Step();
    EXPECT_TRUE(other);
    EXPECT_EQ(other->Name(), "other");
    // Without this the holder would still be full and CreateAuto would just return the existing
    // component.
    Held::Clear();

    Services::HeldComponent* automatic = Held::CreateAuto(false);
    // Here only the last part of the type name is used, unlike the name CreateOnObject gives.
    EXPECT_EQ(automatic->GetObject().Name(), " < Singleton > HeldComponent");
    EXPECT_FALSE(automatic->GetObject().KeepAcrossScenes());
}

TEST_F(SGTTest, DestroyRemovesTheWholeObjectAtOnceAndClearLeavesIt) {
    eng::Object* root = eng::Object::Create("root");
    eng::Ref<eng::Object> child(eng::Object::Create("child", root));
    Held::Create(root, "Held");
    Held::Destroy();
    // No Step comes before this check: the removal is immediate and takes the children along.
    EXPECT_FALSE(child);
    EXPECT_EQ(Held::Instance(), nullptr);

    eng::Ref<eng::Object> kept(eng::Object::Create("kept"));
    Held::Create(kept.Get(), "Held");
    Held::Clear();
    Step();
    EXPECT_TRUE(kept);
    EXPECT_NE(kept->GetComponent<Services::HeldComponent>(), nullptr);
    EXPECT_EQ(Held::Instance(), nullptr);
}

TEST_F(SGTTest, HeldComponentReadsEmptyOnceTheEngineDestroyedIt) {
    Services::HeldComponent* held = Held::Create("Held", true);
    eng::Destroy(&held->GetObject());
    // eng::Destroy only marks the object, so the component can still be reached until the frame
    // step.
    EXPECT_EQ(Held::Instance(), held);
    Step();
    EXPECT_EQ(Held::Instance(), nullptr);
    EXPECT_NE(Held::Create("Again", true), nullptr);
}

TEST_F(SGTTest, CreateAtPlacesTheHeldObject) {
    eng::Object* parent = eng::Object::Create("parent");
    // The turned parent tells local from world values. The position is taken as local, the
    // rotation as world: were 30 degrees applied locally, the world rotation would be 120 and the
    // dot product about 0.71 instead of 1.
    parent->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    eng::Object* object = eng::Object::Create("object", parent);
    const glm::quat rotation = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 0, 1));
    Held::CreateAt(object, "Placed", {1.0f, 2.0f, 3.0f}, rotation);
    EXPECT_EQ(object->GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
    const glm::quat world = object->GetTransform().Rotation();
    EXPECT_NEAR(glm::dot(world, rotation), 1.0f, 1e-5f);
    EXPECT_EQ(Held::CreateAt(nullptr, "none", {}, {}), Held::Instance());
}

TEST_F(SGTTest, CreateFromResourceClonesTheTemplateOnce) {
    // The assets directory is a shared setting, so the old value is kept for the last line to put
    // back.
    const auto oldAssets = eng::Paths::AssetsDir();
    eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data/assets");
    // A failed load leaves the holder empty, so the next create form can still fill it.
    EXPECT_EQ(Held::CreateFromResource("Prefab/Test/Missing", "Nothing"), nullptr);
    Services::HeldComponent* held = Held::CreateFromResourceAt("Prefab/Test/Service", "Service",
                                                               {0.0f, 5.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(held, nullptr);
    eng::Object& object = held->GetObject();
    EXPECT_EQ(object.Name(), "Service");
    EXPECT_TRUE(object.KeepAcrossScenes());
    EXPECT_NE(object.GetTransform().Find("Handle"), nullptr);
    EXPECT_EQ(object.GetTransform().LocalPosition().y, 5.0f);
    // Held already: no second clone.
    EXPECT_EQ(Held::CreateFromResource("Prefab/Test/Service", "Second"), held);
    EXPECT_EQ(eng::Object::Find("Second"), nullptr);
    eng::Paths::SetAssetsDir(oldAssets);
}

} // namespace
