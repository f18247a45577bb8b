/*
 * Checks components that copy a target's world transform each frame, and one that destroys its own
 * object. Each test builds a small hierarchy from JSON, steps frames through HelperTest and reads
 * the transforms or a weak reference afterwards.
 */
#include "tests/ui_helpers/HelperTest.h"

#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace {

class FollowerTest : public HelperTest {
protected:
    eng::Object* Make(const char* json) {
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "followers", error);
        eng::Object* o = source ? eng::Instantiate(*source, nullptr, &error) : nullptr;
        EXPECT_NE(o, nullptr) << error;
        return o;
    }
};

TEST_F(FollowerTest, CopiesTheTargetsPlaceAndTurn) {
    // Parent sits at (5, 5, 5), so copying a local position in place of the world position would
    // end up off by five on each axis. The reference "../../Target" climbs from the follower
    // through Parent to Root.
    eng::Object* root = Make(R"({"name": "Root", "children": [
        {"name": "Target", "position": [30, 40, 50]},
        {"name": "Parent", "position": [5, 5, 5], "children": [
            {"name": "Assign", "components": [{"type": "QXUIAssignTransform", "m_AssignTarget": {"ref": "../../Target"}}]},
            {"name": "Follow", "components": [{"type": "QXUIFollowObject", "m_TargetObject": {"ref": "../../Target"}}]}]}]})");
    ASSERT_NE(root, nullptr);
    eng::Transform& target = *root->GetTransform().Find("Target");
    const glm::quat turn = glm::angleAxis(0.5f, glm::vec3(0.0f, 0.0f, 1.0f));
    target.SetLocalRotation(turn);
    Frames();
    const eng::Transform& assign = *root->GetTransform().Find("Parent/Assign");
    const eng::Transform& follow = *root->GetTransform().Find("Parent/Follow");
    EXPECT_EQ(assign.Position(), glm::vec3(30.0f, 40.0f, 50.0f));
    // The target's depth of 50 is dropped: the follower's world z is 0 in spite of its parent's z
    // of 5.
    EXPECT_EQ(follow.Position(), glm::vec3(30.0f, 40.0f, 0.0f)) << "on the screen plane";
    EXPECT_NEAR(glm::angle(assign.Rotation()), 0.5f, 1e-5f);
    EXPECT_NEAR(glm::angle(follow.Rotation()), 0.5f, 1e-5f);

    // From here on the target reference must not be used, since the next frames remove its object.
    // The followers live under Parent and outlast it.
    eng::Destroy(&target.GetObject());
    Frames(2);
    EXPECT_EQ(assign.Position(), glm::vec3(30.0f, 40.0f, 50.0f))
        << "a gone target leaves them where they are";
}

TEST_F(FollowerTest, AnAutoDestroyObjectIsGoneAfterItsFirstFrame) {
    eng::Object* spark = Make(R"({"name": "Spark", "components": [{"type": "QXAutoDestroy"}]})");
    ASSERT_NE(spark, nullptr);
    // The Ref turns false once its object is gone, so it can be tested where the raw pointer could
    // not.
    eng::Ref<eng::Object> ref(spark);
    Frames();
    Frames();
    EXPECT_FALSE(ref);
}

} // namespace
