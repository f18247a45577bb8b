/*
 * Sets one screen size after another and checks the content size, height gap and banner offset
 * that QXSafeRect and QXUIRoot derive from it. Content is at least 720 by 1280 units, and the
 * longer side grows with the screen's shape. The banner height is static state, so it outlives a
 * test unless it is reset.
 */
#include "tests/ui_root/UIRootTest.h"

#include "ui/screen/QXSafeRect.h"

namespace {

class ScreenShapeTest : public UIRootTest {
protected:
    void TearDown() override {
        // Without this reset a test that fails while a banner is set would hand its offset to the
        // next test.
        QXSafeRect::SetBannerHeight(0.0f);
        UIRootTest::TearDown();
    }
};

TEST_F(ScreenShapeTest, ContentSizeGapAndFactorForCommonScreens) {
    // For 1080 x 2340 the width fixes the scale: 2340 * 720 / 1080 = 1560, the gap is 1560 - 1280
    // = 280 and the factor 1560 / 1280 = 1.21875. The landscape width, 1920 * 1280 / 1080 =
    // 2275.6, rounds to 2276.
    const struct {
        const char* screen;
        int width, height;
        int contentWidth, contentHeight;
        float gap, factor;
    } screens[] = {
        {"design phone", 720, 1280, 720, 1280, 0.0f, 1.0f},
        {"full HD phone", 1080, 1920, 720, 1280, 0.0f, 1.0f},
        {"tall phone", 1080, 2340, 720, 1560, 280.0f, 1.21875f},
        {"taller phone", 1440, 3200, 720, 1600, 320.0f, 1.25f},
        {"4:3 tablet", 1536, 2048, 960, 1280, 0.0f, 1.0f},
        {"landscape window", 1920, 1080, 2276, 1280, 0.0f, 1.0f},
    };
    ASSERT_NE(QXUIRoot::Create(), nullptr);
    for (const auto& s : screens) {
        eng::Screen::SetSize(s.width, s.height);
        EXPECT_EQ(QXSafeRect::GetContentWidth(), s.contentWidth) << s.screen;
        EXPECT_EQ(QXSafeRect::GetContentHeight(), s.contentHeight) << s.screen;
        EXPECT_EQ(QXSafeRect::GetSafeContentHeight(), s.contentHeight) << s.screen;
        EXPECT_FLOAT_EQ(QXUIRoot::GetResolutionHeightGap(), s.gap) << s.screen;
        EXPECT_FLOAT_EQ(QXUIRoot::GetResolutionHeightMulFactor(), s.factor) << s.screen;
    }
}

TEST_F(ScreenShapeTest, TheBannerTakesItsShareOfTheContentHeight) {
    eng::Screen::SetSize(1080, 2340);
    QXSafeRect::Init();
    ASSERT_EQ(QXSafeRect::GetReferenceScreenHeight(), 2340.0f);

    QXSafeRect::SetBannerHeight(150.0f);
    EXPECT_EQ(QXSafeRect::BannerOffset, 150) << "without a UI root the offset is in screen pixels";
    QXSafeRect::SetBannerHeight(0.0f);
    EXPECT_EQ(QXSafeRect::BannerOffset, 0);

    ASSERT_NE(QXUIRoot::Create(), nullptr);
    // With a root the offset is scaled by 720 / 1080, so 150.4 gives 100.27 and is cut to 100.
    QXSafeRect::SetBannerHeight(150.4f);
    EXPECT_EQ(QXSafeRect::BannerOffset, 100) << "in content units, truncated";
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 150);

    // The same height again recomputes nothing, even after the screen changed.
    eng::Screen::SetSize(1080, 1920);
    QXSafeRect::SetBannerHeight(150.4f);
    EXPECT_EQ(QXSafeRect::BannerOffset, 100);

    QXSafeRect::SetBannerHeight(0.0f);
    EXPECT_EQ(QXSafeRect::BannerOffset, 0);
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 0);
}

TEST_F(ScreenShapeTest, ANotchInTheScreensSafeAreaLeavesTheWholeContentHeightInUse) {
    eng::Screen::SetSize(1080, 2340);
    eng::Screen::SetSafeAreaInsets(90, 0, 0, 0);
    QXSafeRect::Init();
    EXPECT_FALSE(QXSafeRect::HasNotch());
    EXPECT_EQ(QXSafeRect::GetNotchOffset(), 0);
    EXPECT_EQ(QXSafeRect::GetSafeContentHeight(), 1560);
}

} // namespace
