/*
 * Checks the content size that QXSafeRect works out from the current screen, and the values it
 * holds when no notch is known. TearDown resets only the screen; what Init takes is static and
 * outlives a test.
 */
#include "ui/screen/QXSafeRect.h"

#include "engine/core/Screen.h"

#include <gtest/gtest.h>

namespace {

class QXSafeRectTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Screen::Reset(); }
};

TEST_F(QXSafeRectTest, ContentSizeStretchesTheDesignToTheScreenAspect) {
    // 1280x720 gives 1280 * 1280 / 720 = 2275.6 and is expected as 2276, not cut to 2275. The two
    // extreme shapes reach 72000000 and 128000000, which still fit an int.
    const struct {
        int width, height;
        int contentWidth, contentHeight;
    } screens[] = {
        {720, 1280, 720, 1280},       {1080, 1920, 720, 1280}, {1080, 2340, 720, 1560},
        {1600, 2560, 800, 1280},      {1280, 720, 2276, 1280}, {1, 100000, 720, 72000000},
        {100000, 1, 128000000, 1280},
    };
    for (const auto& s : screens) {
        eng::Screen::SetSize(s.width, s.height);
        EXPECT_EQ(QXSafeRect::GetContentWidth(), s.contentWidth) << s.width << "x" << s.height;
        EXPECT_EQ(QXSafeRect::GetContentHeight(), s.contentHeight) << s.width << "x" << s.height;
    }
}

TEST_F(QXSafeRectTest, WithoutANotchTheWholeContentHeightIsSafe) {
    eng::Screen::SetSize(1080, 2340);
    QXSafeRect::Init();
    eng::Screen::SetSize(720, 1280);
    QXSafeRect::Init();
    EXPECT_FALSE(QXSafeRect::HasNotch());
    EXPECT_EQ(QXSafeRect::GetNotchOffset(), 0);
    EXPECT_EQ(QXSafeRect::GetReferenceScreenHeight(), 2340.0f) << "only the first Init takes the screen";
    // Unlike the reference height, this follows the current screen: 1280 for 720x1280, although
    // the first Init saw 2340 rows.
    EXPECT_EQ(QXSafeRect::GetSafeContentHeight(), 1280);
    EXPECT_EQ(QXSafeRect::BannerOffset, 0);
}

} // namespace
