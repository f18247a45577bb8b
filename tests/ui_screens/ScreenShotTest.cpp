/*
 * Draws the UI into a headless GL context and judges the resulting pixels: whether the screen is
 * covered, how much stands on the background, and which colour a fade has. A test opens a
 * ScreenRender, calls Boot to build the UI, steps frames so that animations play, and takes images
 * with Shoot. Shutdown must run while that ScreenRender is still open. The pixel checks are coarse
 * on purpose-made limits, so they tell a missing picture from a drawn one but not a slightly
 * misplaced one.
 */
#include "tests/ui_loading/LoadingPictures.h"
#include "tests/ui_root/UIRootTest.h"
#include "tests/ui_screens/ScreenRender.h"

#include "engine/core/Transform.h"
#include "engine/gfx/GraphicsMemory.h"
#include "engine/io/Paths.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "toolkit/core/Root.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/loading/QXCommonBG.h"
#include "ui/loading/QXUILetterBox.h"
#include "ui/loading/QXUILoading.h"
#include "ui/loading/QXUITitle.h"
#include "ui/root/QXUIFadeType.h"
#include "ui/screen/QXResolutionChanger.h"
#include "ui/screen/QXSafeRect.h"

#include <cstdlib>
#include <string>

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const eng::Image& image, int x, int y) {
    return {image.Channel(x, y, 0), image.Channel(x, y, 1), image.Channel(x, y, 2)};
}

bool IsBlack(const Rgb& c) {
    // The limit leaves room for nearly black pixels, yet stays well under the darkest fade cover
    // checked below, {26, 51, 41}.
    return c.r < 8 && c.g < 8 && c.b < 8;
}

// Pixels in the rows [top, bottom) that differ clearly from the colour at the
// row's left edge: the ink of whatever stands on the background there.
int InkBetweenRows(const eng::Image& image, int top, int bottom) {
    int ink = 0;
    // Every second row and column is read, so a result of 50 stands for roughly 200 pixels.
    for (int y = top; y < bottom; y += 2) {
        // Taking the reference anew for each row lets a background that changes from top to bottom
        // pass as empty. Something that reaches the left edge would itself be taken for the
        // background.
        const Rgb back = At(image, 2, y);
        for (int x = 0; x < image.m_Width; x += 2) {
            const Rgb c = At(image, x, y);
            // The limit applies to the sum of the three channels: a pixel 30 brighter in each of
            // them gives 90 and does not count yet.
            if (std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 90) {
                ++ink;
            }
        }
    }
    return ink;
}

// Every corner and the middle of each edge show a background, never the black
// of a screen part that nothing covers.
void ExpectCovered(const eng::Image& image, const std::string& shot) {
    // The last valid column and row, since the points below are used directly as pixel positions.
    const int w = image.m_Width - 1;
    const int h = image.m_Height - 1;
    const int points[][2] = {{0, 0}, {w, 0}, {0, h}, {w, h}, {w / 2, 0}, {w / 2, h}, {0, h / 2}, {w, h / 2}};
    for (const auto& p : points) {
        EXPECT_FALSE(IsBlack(At(image, p[0], p[1]))) << shot << " uncovered at " << p[0] << "," << p[1];
    }
}

class ScreenShotTest : public UIRootTest {
protected:
    void TearDown() override {
        // These are global and survive the world's reset. They are undone here so that a test
        // which stops at an ASSERT, before its Shutdown, leaves nothing for the next one.
        LoadingPictures::Clear();
        QXSafeRect::SetBannerHeight(0.0f);
        QXUITitle::FreeInstance();
        UIRootTest::TearDown();
    }

    // The app's UI as the root framework builds it at boot: the root, the
    // title under its title parent and the loading screen.
    void Boot() {
        m_Root = QXUIRoot::Create();
        ASSERT_NE(m_Root, nullptr);
        m_Background = QXCommonBG::Create(m_Root->UIParent());
        ASSERT_NE(m_Background, nullptr);
        m_Title = QXUITitle::Create(m_Root->TitleParent());
        ASSERT_NE(m_Title, nullptr);
        m_Loading = QXUILoading::Create();
        ASSERT_NE(m_Loading, nullptr);
        m_Loading->Initialize();
    }

    // The runtime loading of a kind, its show clip played to the end.
    void ShowLoading(QXLoadingGroupType type) {
        m_Loading->SetActive(true);
        m_Loading->SetPreLoadingActive(false);
        m_Loading->SetRuntimeLoadingActive(true);
        m_Loading->ResetWidgetAlpha();
        m_Loading->SetLoadingType(type);
        m_Loading->PlayShowAnimation();
        // Turns the clip's seconds into frames. The cast cuts off a fraction, so two more frames
        // make sure the end is reached: 0.5 seconds gives 30 + 2 = 32.
        Frames(int(m_Loading->GetShowAnimationDuration() * 60.0f) + 2);
    }

    // Everything goes while the screen's GL context still exists, so the next
    // screen shape boots afresh.
    void Shutdown() {
        // The locker is a component in the world that is reset next. Boot does not make a new one,
        // so later passes of a loop run without it, and m_Locker must not be used after this.
        Module::SGT<QXInputLocker>::Clear();
        // Destroys what m_Root, m_Background, m_Title and m_Loading point at; they are usable
        // again only after the next Boot.
        eng::World::Get().Reset();
        QXUIRoot::FreeInstance();
        QXUITitle::FreeInstance();
    }

    void HideLoading() {
        m_Loading->SetActive(false);
        m_Loading->SetPreLoadingActive(false);
        m_Loading->SetRuntimeLoadingActive(false);
        // The loading object is destroyed as well, not just switched off with its group.
        m_Loading->DestroyIntroLoadingObject();
    }

    QXUIRoot* m_Root = nullptr;
    QXCommonBG* m_Background = nullptr;
    QXUITitle* m_Title = nullptr;
    QXUILoading* m_Loading = nullptr;
};

TEST_F(ScreenShotTest, EveryScreenShapeFitsTheLoadingScreenAndTheTitle) {
    // Banner heights are in screen pixels and the offsets in content units: 150 on a 1080 wide
    // screen is 150 * 720 / 1080 = 100. On 1920x1080 the scale is 1280 / 1080, so 90 becomes 106.7
    // and is cut to 106.
    const struct {
        const char* name;
        int width, height;
        int notch;
        float banner;
        int contentWidth, contentHeight, bannerOffset;
    } screens[] = {
        {"720x1280", 720, 1280, 0, 100.0f, 720, 1280, 100},
        {"1080x1920", 1080, 1920, 0, 150.0f, 720, 1280, 100},
        {"1080x2340-notch", 1080, 2340, 90, 150.0f, 720, 1560, 100},
        {"1440x3200-notch", 1440, 3200, 120, 200.0f, 720, 1600, 100},
        {"1536x2048-tablet", 1536, 2048, 0, 160.0f, 960, 1280, 100},
        {"1920x1080-window", 1920, 1080, 0, 90.0f, 2276, 1280, 106},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.name);
        ScreenRender render(s.width, s.height);
        ASSERT_TRUE(render.Ready());
        eng::Screen::SetSafeAreaInsets(s.notch, 0, 0, 0);
        Boot();
        // The second and third screens both use 150, so going through 0 makes each height a real
        // change of value.
        QXSafeRect::SetBannerHeight(0.0f);
        QXSafeRect::SetBannerHeight(s.banner);
        ShowLoading(QXLoadingGroupType::Logo);

        EXPECT_EQ(QXSafeRect::GetContentWidth(), s.contentWidth);
        EXPECT_EQ(QXSafeRect::GetContentHeight(), s.contentHeight);
        EXPECT_EQ(m_Root->UIRoot()->ActiveHeight(), s.contentHeight);
        EXPECT_FLOAT_EQ(QXUIRoot::GetResolutionHeightGap(), float(s.contentHeight - 1280));
        EXPECT_EQ(QXSafeRect::BannerOffset, s.bannerOffset);
        // The notch is never measured here: the whole content height stays in use.
        EXPECT_EQ(QXSafeRect::GetSafeContentHeight(), s.contentHeight);

        std::string shot = s.name;
        const eng::Image loading = render.Shoot(shot + "-loading");
        ExpectCovered(loading, shot + "-loading");
        // For a height of 1280 these are the rows 320 to 639.
        EXPECT_GT(InkBetweenRows(loading, s.height / 4, s.height / 2), 50) << "the logo shows";

        HideLoading();
        m_Title->PlayTitleAnimation();
        // One second of the title's animation.
        Frames(60);
        const eng::Image title = render.Shoot(shot + "-title");
        ExpectCovered(title, shot + "-title");
        EXPECT_GT(InkBetweenRows(title, 0, s.height / 2), 50) << "the title shows in the upper half";
        Shutdown();
    }
}

TEST_F(ScreenShotTest, EachFadeCoversTheScreenInItsColourAndThenShowsItAgain) {
    ScreenRender render(1080, 2340);
    ASSERT_TRUE(render.Ready());
    Boot();
    HideLoading();
    Frames();
    // The colour at the centre of 1080x2340 before any fade. It stays the reference for all three,
    // so a fade that leaves a trace also fails the passes after it.
    const Rgb screen = At(render.Shoot("fade-none"), 540, 1170);
    const struct {
        const char* name;
        QXUIFadeType type;
        Rgb cover;
    } fades[] = {
        {"fade-home", QXUIFadeType::Home, {31, 69, 84}},
        {"fade-level-select", QXUIFadeType::LevelSelect, {41, 56, 97}},
        {"fade-ingame", QXUIFadeType::Ingame, {26, 51, 41}},
    };
    for (const auto& f : fades) {
        SCOPED_TRACE(f.name);
        bool covered = false;
        QXUIRoot::FadeIn(static_cast<int>(f.type), [&] { covered = true; });
        // Two thirds of a second; the ASSERT below confirms that the fade-in finished within it.
        Frames(40);
        ASSERT_TRUE(covered);
        std::string shot = f.name;
        const eng::Image image = render.Shoot(shot);
        ExpectCovered(image, shot);
        const Rgb middle = At(image, 540, 1170);
        // The cover's colour may be off by 3 in a channel, while the screen after the fade-out has
        // to match exactly.
        EXPECT_NEAR(middle.r, f.cover.r, 3);
        EXPECT_NEAR(middle.g, f.cover.g, 3);
        EXPECT_NEAR(middle.b, f.cover.b, 3);

        QXUIRoot::FadeOut(static_cast<int>(f.type));
        Frames(40);
        const Rgb after = At(render.Shoot(shot + "-out"), 540, 1170);
        EXPECT_EQ(after.r, screen.r) << "the fade-out takes the cover away";
        EXPECT_EQ(after.g, screen.g);
        EXPECT_EQ(after.b, screen.b);
    }
    Shutdown();
}

TEST_F(ScreenShotTest, TheLetterboxMarksDeveloperModeOverEveryScreen) {
    // The data folder is moved to a temporary one for this test, so that switching developer mode
    // does not touch the usual folder.
    const std::filesystem::path data =
        std::filesystem::path(::testing::TempDir()) / "vorla-screens-letterbox";
    std::filesystem::create_directories(data);
    const std::filesystem::path oldData = eng::Paths::PersistentDataDir();
    eng::Paths::SetPersistentDataDir(data);
    ScreenRender render(1080, 2340);
    ASSERT_TRUE(render.Ready());
    Boot();
    HideLoading();
    QXUILetterBox* box = QXUILetterBox::Create();
    ASSERT_NE(box, nullptr);
    Frames();
    // The top sixth, rows 0 to 389, may already hold some ink, so the marker is judged by the
    // increase over this count.
    const int before = InkBetweenRows(render.Shoot("letterbox-plain"), 0, 2340 / 6);
    QXPlayerPrefLogic::SetDeveloperMode(true);
    box->UpdateDevelopMode();
    Frames();
    EXPECT_GT(InkBetweenRows(render.Shoot("letterbox-developer-mode"), 0, 2340 / 6), before + 50)
        << "the marker shows at the top";
    // Cleared while the temporary folder is still set, before the old one returns below.
    QXPlayerPrefLogic::ClearDeveloperMode();
    Shutdown();
    eng::Paths::SetPersistentDataDir(oldData);
}

TEST_F(ScreenShotTest, ALoweredResolutionIsStretchedOverTheWholeScreen) {
    ScreenRender render(1080, 2340);
    ASSERT_TRUE(render.Ready());
    // 1024 is under the 2048 at which the changer stays off. Both calls come before Boot, so the
    // changer is there when the first frames run.
    eng::GraphicsMemory::SetSizeMB(1024);
    QXResolutionChanger::Create();
    Boot();
    ShowLoading(QXLoadingGroupType::Logo);
    EXPECT_EQ(eng::Screen::Width(), 720);
    EXPECT_EQ(eng::Screen::Height(), 1560);
    EXPECT_EQ(QXSafeRect::GetContentHeight(), 1560) << "the same aspect lays out the same";

    const eng::Image image = render.Shoot("1080x2340-low-memory-loading");
    // Rendering happens at 720 columns, yet the image has the window's 1080: the picture was
    // stretched and does not sit in a corner.
    EXPECT_EQ(image.m_Width, 1080);
    ExpectCovered(image, "low memory");
    EXPECT_GT(InkBetweenRows(image, 2340 / 4, 2340 / 2), 50) << "the logo shows";
    Shutdown();
    // The fixture's TearDown resets neither the memory size nor this singleton, so the test does
    // it itself.
    eng::GraphicsMemory::SetSizeMB(-1);
    Module::SGT<QXResolutionChanger>::Clear();
}

TEST_F(ScreenShotTest, EveryLoadingModeDraws) {
    ScreenRender render(720, 1280);
    ASSERT_TRUE(render.Ready());
    // Gives the two stage modes their prefabs before Boot; TearDown removes them again. The logo
    // and intro modes need no entry.
    LoadingPictures::Install(
        {{QXLoadingGroupType::FieldToSingle, {"Prefab/UI/Loading/Stage/LoadingToStage"}},
         {QXLoadingGroupType::SingleToField, {"Prefab/UI/Loading/Stage/LoadingToField"}}});
    Boot();

    const struct {
        const char* name;
        QXLoadingGroupType type;
    } modes[] = {
        {"loading-logo", QXLoadingGroupType::Logo},
        {"loading-intro", QXLoadingGroupType::Intro},
        {"loading-field-to-single", QXLoadingGroupType::FieldToSingle},
        {"loading-single-to-field", QXLoadingGroupType::SingleToField},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        ShowLoading(m.type);
        ASSERT_NE(m_Loading->LoadingObject(), nullptr);
        m_Loading->SetLoadingProgress(0.6f);
        Frames();
        ExpectCovered(render.Shoot(m.name), m.name);
        HideLoading();
        Frames();
    }

    // The short cover at the start of a change, with the runtime group off.
    m_Loading->SetActive(true);
    // With the runtime group off, only the pre-loading cover can hide the screen, so the check
    // below cannot pass because of a leftover loading picture.
    m_Loading->SetRuntimeLoadingActive(false);
    m_Loading->ShowPreLoading();
    Frames(int(m_Loading->GetPreLoadingShowDuration() * 60.0f) + 2);
    ExpectCovered(render.Shoot("loading-pre-loading"), "pre-loading");
    Shutdown();
}

} // namespace
