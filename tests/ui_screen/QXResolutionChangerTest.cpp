/*
 * Checks when QXResolutionChanger lowers the render resolution, to what size, and how often it
 * will do so. Changer() sets the amount of graphics memory and creates the singleton; the frames
 * stepped afterwards let it act on the current screen. World, screen and singleton are global, so
 * Reset clears them before and after a test, and within a test where a new changer is needed.
 */
#include "ui/screen/QXResolutionChanger.h"

#include "app/single/SGT.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gfx/GraphicsMemory.h"

#include <gtest/gtest.h>

namespace {

class QXResolutionChangerTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override {
        Reset();
        eng::GraphicsMemory::SetSizeMB(-1);
    }
    static void Reset() {
        // The singleton is a component in the world, so its pointer goes before the world does.
        Module::SGT<QXResolutionChanger>::Clear();
        eng::World::Get().Reset();
        eng::Screen::Reset();
    }
    static QXResolutionChanger* Changer(int graphicsMemoryMB) {
        // Has to come before Create: whether the changer is enabled is already settled when Create
        // returns.
        eng::GraphicsMemory::SetSizeMB(graphicsMemoryMB);
        QXResolutionChanger::Create();
        return Module::SGT<QXResolutionChanger>::Instance();
    }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(1.0 / 60.0);
        }
    }
};

TEST_F(QXResolutionChangerTest, ASmallDeviceDrawsTheDesignSizeStretchedToItsScreen) {
    // The shorter fit decides: 1080x2340 keeps the width of 720 and gets 2340 * 720 / 1080 = 1560
    // rows, while 1600x2560 keeps the height of 1280 and gets 800 columns. For 1920x1080 the width
    // is 1920 * 1280 / 1080 = 2275.6, and the fraction is dropped.
    const struct {
        int width, height;
        int renderWidth, renderHeight;
    } screens[] = {
        {1080, 2340, 720, 1560},  {1600, 2560, 800, 1280}, {1080, 1920, 720, 1280},
        {1920, 1080, 2275, 1280}, {720, 1280, 720, 1280},
    };
    for (const auto& s : screens) {
        // Without it Create would keep the first changer, and its change count would run on from
        // screen to screen.
        Reset();
        eng::Screen::SetSize(s.width, s.height);
        // One megabyte below 2048, the amount at which the changer stays off.
        QXResolutionChanger* changer = Changer(2047);
        ASSERT_NE(changer, nullptr);
        ASSERT_TRUE(changer->IsEnabled());
        // More frames than the change needs, so that a second change would show up in the count.
        Frames(3);
        EXPECT_EQ(eng::Screen::Width(), s.renderWidth) << s.width << "x" << s.height;
        EXPECT_EQ(eng::Screen::Height(), s.renderHeight) << s.width << "x" << s.height;
        EXPECT_EQ(changer->CurrWidth(), s.renderWidth);
        EXPECT_EQ(changer->CurrHeight(), s.renderHeight);
        EXPECT_EQ(changer->ChangeCount(), 1) << "the new resolution is kept, not changed again";
        EXPECT_EQ(eng::Screen::NativeWidth(), s.width);
    }
}

TEST_F(QXResolutionChangerTest, TheSafeAreaShrinksWithTheResolution) {
    eng::Screen::SetSize(1080, 2340);
    eng::Screen::SetSafeAreaInsets(90, 0, 0, 0);
    Changer(1024);
    Frames(2);
    const eng::Rect safe = eng::Screen::SafeArea();
    EXPECT_FLOAT_EQ(safe.width, 720.0f);
    // 90 * 720 / 1080 = 60, and 1560 - 60 leaves 1500.
    EXPECT_FLOAT_EQ(safe.height, 1500.0f) << "the 90-pixel notch is 60 render pixels";
    EXPECT_FLOAT_EQ(safe.y, 0.0f);
}

TEST_F(QXResolutionChangerTest, ADeviceWithEnoughGraphicsMemoryKeepsItsResolution) {
    eng::Screen::SetSize(1080, 2340);
    QXResolutionChanger* changer = Changer(2048);
    EXPECT_FALSE(changer->IsEnabled());
    Frames(3);
    EXPECT_FALSE(eng::Screen::HasResolution());
    EXPECT_EQ(eng::Screen::Width(), 1080);
    EXPECT_EQ(changer->ChangeCount(), 0);
}

TEST_F(QXResolutionChangerTest, OnlyTheFirstCreateMakesTheChanger) {
    QXResolutionChanger* first = Changer(1024);
    QXResolutionChanger* second = Changer(1024);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->GetObject().Name(), QXResolutionChanger::ObjectName);
    EXPECT_TRUE(first->GetObject().KeepAcrossScenes());
}

TEST_F(QXResolutionChangerTest, ItFollowsTheScreenFourTimesAndThenStops) {
    eng::Screen::SetSize(1080, 2340);
    QXResolutionChanger* changer = Changer(1024);
    Frames(2);
    // The screen set above caused the first change; these three bring the count to four. The last
    // one renders at 3200 * 720 / 1440 = 1600 rows.
    const int sizes[][2] = {{1600, 2560}, {1080, 1920}, {1440, 3200}};
    for (const auto& size : sizes) {
        eng::Screen::SetSize(size[0], size[1]);
        Frames(2);
    }
    EXPECT_EQ(changer->ChangeCount(), 4);
    EXPECT_EQ(eng::Screen::Width(), 720);
    EXPECT_EQ(eng::Screen::Height(), 1600);

    eng::Screen::SetSize(2340, 1080);
    Frames(3);
    EXPECT_EQ(changer->ChangeCount(), 4);
    // The resolution chosen for the fourth screen must not linger, or the new shape would be drawn
    // distorted.
    EXPECT_FALSE(eng::Screen::HasResolution()) << "a 5th screen is drawn as it is";
    EXPECT_EQ(eng::Screen::Width(), 2340);
}

} // namespace
