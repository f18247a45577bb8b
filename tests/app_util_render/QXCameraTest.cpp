/*
 * Checks the camera helpers: changing a camera's depth, converting between world positions and
 * device depth, and measuring the visible area at an object. The cameras are real engine
 * components in the shared world, with a portrait screen of 720 by 1280 that fixes the aspect
 * ratio. Expected depths are worked out by hand and also compared with the camera's own matrices.
 */
#include "app/util/render/QXCamera.h"

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "toolkit/core/UICamera.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Module::Utils::QXCamera;

class QXCameraTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Screen::SetSize(720, 1280); }
    // Objects and the screen size are global, so both are reset after each test; the tests never
    // delete the objects they create.
    void TearDown() override {
        eng::World::Get().Reset();
        eng::Screen::Reset();
    }
    static eng::Camera* MakeCamera(bool orthographic) {
        eng::Camera* camera = eng::Object::Create("Camera")->AddComponent<eng::Camera>();
        camera->SetOrthographic(orthographic);
        // Near 1 and far 101 lie 100 apart, which keeps the expected depths short.
        camera->SetClipPlanes(1.0f, 101.0f);
        return camera;
    }
};

TEST_F(QXCameraTest, SetDepthChangesOnlyAnotherDepthOfACameraThatExists) {
    eng::Camera* camera = MakeCamera(true);
    camera->SetDepth(3.0f);
    // The casts choose between the overloads for the two camera types; a bare nullptr would fit
    // both.
    EXPECT_FALSE(QXCamera::SetDepth(static_cast<eng::Camera*>(nullptr), 1.0f));
    EXPECT_FALSE(QXCamera::SetDepth(static_cast<tk::UICamera*>(nullptr), 1.0f));
    EXPECT_FALSE(QXCamera::SetDepth(camera, 3.0f));
    EXPECT_TRUE(QXCamera::SetDepth(camera, -2.0f));
    EXPECT_EQ(camera->Depth(), -2.0f);
}

// A restarted UI camera goes to the back of the toolkit's list, so the list's
// first camera shows whether one happened.
TEST_F(QXCameraTest, AUICameraRestartsOnlyWhenItsDepthChanged) {
    tk::UICamera* first = eng::Object::Create("First")->AddComponent<tk::UICamera>();
    tk::UICamera* second = eng::Object::Create("Second")->AddComponent<tk::UICamera>();
    ASSERT_EQ(tk::UICamera::Main(), first);

    // Passing the depth the camera already has must leave it alone, because a restart would change
    // which camera is Main.
    EXPECT_FALSE(QXCamera::SetDepth(first, first->Camera()->Depth()));
    EXPECT_TRUE(first->Enabled());
    EXPECT_EQ(tk::UICamera::Main(), first) << "no restart";

    EXPECT_TRUE(QXCamera::SetDepth(first, 5.0f));
    EXPECT_EQ(first->Camera()->Depth(), 5.0f);
    EXPECT_TRUE(first->Enabled());
    EXPECT_EQ(tk::UICamera::Main(), second) << "restarted behind the other";
}

TEST_F(QXCameraTest, DeviceDepthRunsFromTheNearToTheFarPlaneAsTheProjectionMakesIt) {
    const struct {
        bool orthographic;
        float viewDepth;
        float ndc;
    } cases[] = {
        {true, 1.0f, -1.0f},  {true, 101.0f, 1.0f},  {true, 51.0f, 0.0f},  {true, 26.0f, -0.5f},
        {false, 1.0f, -1.0f}, {false, 101.0f, 1.0f}, {false, 2.0f, 0.01f}, {false, 20.0f, 0.919f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.orthographic ? "orthographic " : "perspective ") << c.viewDepth);
        eng::Camera* camera = MakeCamera(c.orthographic);
        camera->GetTransform().SetLocalPosition({4.0f, -2.0f, 10.0f});
        const glm::vec3 world = camera->GetTransform().Position() + glm::vec3(0.0f, 0.0f, c.viewDepth);

        const glm::vec3 ndc = QXCamera::WorldToNdc(camera, world);
        // A point straight ahead has x and y of 0.5, so these two run from 0 to 1 across the view,
        // while z runs from -1 to 1.
        EXPECT_FLOAT_EQ(ndc.x, 0.5f);
        EXPECT_FLOAT_EQ(ndc.y, 0.5f);
        EXPECT_NEAR(ndc.z, c.ndc, 1e-4f);
        const glm::vec4 clip = camera->ProjectionMatrix() * camera->ViewMatrix() * glm::vec4(world, 1.0f);
        EXPECT_NEAR(ndc.z, clip.z / clip.w, 1e-4f);
        // The tolerance grows with distance because the perspective inverse does the same to
        // errors: at the far plane a device depth off by 0.00001 moves the result by about 0.05.
        EXPECT_NEAR(QXCamera::NdcToViewDepth(camera, ndc.z), c.viewDepth, 1e-3f * c.viewDepth);
    }
    EXPECT_EQ(QXCamera::WorldToNdc(nullptr, {1.0f, 2.0f, 3.0f}), glm::vec3(0.0f));
    EXPECT_EQ(QXCamera::NdcToViewDepth(nullptr, 0.5f), 0.0f);
}

// The object stands at z 21 and is 2 deep, so its front face is 20 away. With a 90 degree field of
// view the visible height there is 2 * 20 * tan(45) = 40.
TEST_F(QXCameraTest, ViewSizeIsTakenAtTheObjectsFrontFace) {
    eng::Object* object = eng::Object::Create("Board");
    object->GetTransform().SetLocalPosition({0.0f, 0.0f, 21.0f});
    object->GetTransform().SetLocalScale({3.0f, 3.0f, 2.0f});
    const float aspect = 720.0f / 1280.0f;

    eng::Camera* orthographic = MakeCamera(true);
    orthographic->SetOrthographicSize(5.0f);
    const glm::vec3 flat = QXCamera::GetViewSizeAt(orthographic, object);
    // An orthographic view is twice its size in height at every distance, and the width follows
    // from the aspect ratio. The z of the result is the object's own z scale.
    EXPECT_NEAR(flat.x, 10.0f * aspect, 1e-4f);
    EXPECT_NEAR(flat.y, 10.0f, 1e-4f);
    EXPECT_EQ(flat.z, 2.0f);

    eng::Camera* perspective = MakeCamera(false);
    perspective->SetFieldOfView(90.0f);
    const glm::vec3 deep = QXCamera::GetViewSizeAt(perspective, object);
    EXPECT_NEAR(deep.y, 2.0f * 20.0f, 1e-3f) << "21 away, less half of the z scale 2";
    EXPECT_NEAR(deep.x, 40.0f * aspect, 1e-3f);

    EXPECT_EQ(QXCamera::GetViewSizeAt(perspective, nullptr), glm::vec3(0.0f));
    EXPECT_EQ(QXCamera::GetViewSizeAt(nullptr, object), glm::vec3(0.0f));
}

} // namespace
