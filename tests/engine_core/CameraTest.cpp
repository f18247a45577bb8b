/*
 * Works through the camera's conversions between world, viewport and screen space, the list of
 * cameras with its main one, and the screen's safe area. The fixture gives the tests a 720 x 1280
 * screen and an orthographic camera at (100, 50, -10), so the expected values can be worked out by
 * hand. Screen is static state outside the world, so it is reset both before and after a test.
 */
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "tests/engine_core/WorldTest.h"

namespace {

using eng::Camera;
using eng::Object;
using eng::Screen;

class CameraTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Screen::Reset();
        Screen::SetSize(720, 1280);
        Object* o = Object::Create("cam");
        o->GetTransform().SetLocalPosition({100, 50, -10});
        m_Camera = o->AddComponent<Camera>();
        m_Camera->SetOrthographicSize(640);
    }
    void TearDown() override {
        WorldTest::TearDown();
        Screen::Reset();
    }
    Camera* m_Camera = nullptr;
};

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
    EXPECT_NEAR(a.z, b.z, 1e-3f);
}

TEST_F(CameraTest, OrthographicPixelsMatchWorldUnits) {
    // 1280 pixels over a half height of 640: one unit per pixel, centred on the camera.
    ExpectNear(m_Camera->ScreenToWorldPoint({360, 640, 10}), {100, 50, 0});
    // Pixel (0, 0) is the bottom left corner, half a screen (360 by 640) away from the camera's
    // position. The z of a screen point is the depth in front of the camera: 10 from z = -10 lands
    // on z = 0.
    ExpectNear(m_Camera->ScreenToWorldPoint({0, 0, 10}), {100 - 360, 50 - 640, 0});
    ExpectNear(m_Camera->WorldToScreenPoint({110, 60, 5}), {370, 650, 15});
    const eng::Ray ray = m_Camera->ScreenPointToRay({720, 1280});
    ExpectNear(ray.direction, {0, 0, 1});
    // The ray starts 0.3 in front of the camera, not at the camera itself.
    ExpectNear(ray.origin, {100 + 360, 50 + 640, -10 + 0.3f});
}

TEST_F(CameraTest, PerspectiveRoundTripsAndRaysSpread) {
    m_Camera->SetOrthographic(false);
    m_Camera->SetFieldOfView(90);
    const glm::vec3 world(130, -20, 40);
    ExpectNear(m_Camera->ScreenToWorldPoint(m_Camera->WorldToScreenPoint(world)), world);
    // With a 90 degree view the top edge at depth d is d above the axis.
    ExpectNear(m_Camera->ViewportToWorldPoint({0.5f, 1.0f, 20}), {100, 70, 10});
    const eng::Ray centre = m_Camera->ScreenPointToRay({360, 640});
    ExpectNear(centre.direction, {0, 0, 1});
    // The right edge at middle height: half the width is 720 / 1280 = 0.5625 of the depth, so the
    // normalized x is about 0.49 and 0.1 only asks for a clear lean.
    EXPECT_GT(m_Camera->ScreenPointToRay({720, 640}).direction.x, 0.1f);
}

TEST_F(CameraTest, ProjectionAgreesWithViewportMaths) {
    const glm::vec3 world(150, 100, 30);
    const glm::vec4 clip = m_Camera->ProjectionMatrix() * m_Camera->ViewMatrix() * glm::vec4(world, 1);
    const glm::vec3 viewport = m_Camera->WorldToViewportPoint(world);
    // Dividing by w gives -1 to 1, and halving and shifting gives 0 to 1. Here x is 50 units right
    // of the axis with a half width of 360, so 0.139 becomes 0.569.
    EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
    EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
}

TEST_F(CameraTest, CamerasSortByDepthAndMainNeedsTheTag) {
    Object* second = Object::Create("ui");
    auto* ui = second->AddComponent<Camera>();
    // The lower depth sorts first, although this camera was added second.
    ui->SetDepth(-1);
    ASSERT_EQ(Camera::All().size(), 2u);
    EXPECT_EQ(Camera::All()[0], ui);
    EXPECT_EQ(Camera::Main(), nullptr);
    m_Camera->GetObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), m_Camera);
    second->SetActive(false);
    EXPECT_EQ(Camera::All().size(), 1u);
}

TEST_F(CameraTest, SafeAreaInsetsFollowScreenSize) {
    // The first inset is taken off the top, the second off the bottom, and the negative one counts
    // as zero.
    Screen::SetSafeAreaInsets(88, 34, -5, 0);
    EXPECT_EQ(Screen::SafeArea(), (eng::Rect{0, 34, 720, 1280 - 88 - 34}));
    Screen::SetSize(1080, 1920);
    EXPECT_EQ(Screen::SafeArea(), (eng::Rect{0, 34, 1080, 1920 - 88 - 34}));
    // The width is held to at least 1, and insets of 122 on so small a screen leave a height of 0,
    // not a negative one.
    Screen::SetSize(0, -3);
    EXPECT_EQ(Screen::Width(), 1);
    EXPECT_EQ(Screen::SafeArea().height, 0.0f);
    Screen::ClearSafeArea();
    EXPECT_EQ(Screen::SafeArea(), (eng::Rect{0, 0, 1, 1}));
}

} // namespace
