#include "tests/platform_ads/AdsServiceFixture.h"

#include "engine/core/Camera.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Window.h"
#include "tests/support/HeadlessGl.h"
#include "toolkit/render/AtlasLibrary.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

// Sanitizer builds provide these; elsewhere they stay null.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

struct Rgb {
    int r, g, b;
    bool Near(const Rgb& other) const {
        return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b) < 24;
    }
};

Rgb At(const eng::Image& image, int x, int y) {
    return {image.Channel(x, y, 0), image.Channel(x, y, 1), image.Channel(x, y, 2)};
}

// The clear colour behind every shot.
constexpr Rgb kBackdrop{236, 228, 212};

// The ads over a plain backdrop, drawn at the screen shape of the moment into
// a picture of that size, kept as screenshots/platform/<name>.png under the
// build folder.
class AdsScreenshotTest : public AdsServiceTest {
protected:
    void SetUp() override {
        AdsServiceTest::SetUp();
        // Mesa keeps blocks of its display for good; the other ad tests check
        // the same code for leaks without one.
        if (__lsan_disable != nullptr) {
            __lsan_disable();
        }
        std::string error;
        ASSERT_TRUE(OpenHeadlessGl(720, 1280, m_Window, m_Renderer, error)) << error;
        auto* backdrop = eng::Object::Create("Backdrop")->AddComponent<eng::Camera>();
        backdrop->SetDepth(-10.0f);
        backdrop->SetCullingMask(0);
        backdrop->SetBackgroundColor(
            {float(kBackdrop.r) / 255.0f, float(kBackdrop.g) / 255.0f, float(kBackdrop.b) / 255.0f, 1.0f});
    }
    void TearDown() override {
        if (QXAdsManager* manager = Module::SGT<QXAdsManager>::Instance()) {
            manager->Release();
        }
        Module::SGT<QXAdsManager>::Destroy();
        eng::World::Get().Reset();
        tk::AtlasLibrary::Get().Clear();
        m_Renderer.reset();
        m_Window.reset();
        if (__lsan_enable != nullptr) {
            __lsan_enable();
        }
        AdsServiceTest::TearDown();
    }

    // The screen takes the shape and the frame after lays the ads out for it.
    static void Resize(int width, int height, float dpi) {
        eng::Screen::SetSize(width, height);
        eng::Screen::SetDpi(dpi);
        Frames();
    }

    eng::Image Shoot(const std::string& name) {
        const int width = eng::Screen::Width();
        const int height = eng::Screen::Height();
        auto target = eng::RenderTarget::Create(width, height);
        EXPECT_TRUE(target);
        if (!target) {
            return {};
        }
        target->Bind();
        m_Renderer->Render(width, height, 0.0f);
        eng::Image image = eng::Image::ReadFramebuffer();
        target->Unbind();
        const std::filesystem::path dir = std::filesystem::path("screenshots") / "platform";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(image.SavePng(
            dir / (name + "-" + std::to_string(width) + "x" + std::to_string(height) + ".png"), error))
            << error;
        return image;
    }

    // The banner's top edge is `pixels` above the bottom: below it the banner,
    // above it the backdrop.
    static void ExpectBannerOf(const eng::Image& image, float pixels) {
        const int x = image.m_Width / 6;
        const int top = image.m_Height - static_cast<int>(std::lround(pixels));
        EXPECT_FALSE(At(image, x, image.m_Height - 2).Near(kBackdrop)) << "the banner at the bottom";
        EXPECT_FALSE(At(image, x, top + 2).Near(kBackdrop)) << "the banner reaches its height";
        EXPECT_TRUE(At(image, x, top - 3).Near(kBackdrop)) << "nothing above the banner";
        EXPECT_TRUE(At(image, x, image.m_Height / 2).Near(kBackdrop));
    }

    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
};

TEST_F(AdsScreenshotTest, TheLocalBannerIsAStripAsHighAsItsPixelsOnEveryScreen) {
    Resize(720, 1280, 160.0f);
    Manager();
    QXAdsLogic::LoadAll();
    Frames(3);
    ExpectBannerOf(Shoot("local-banner"), 50.0f);
    Resize(1080, 2340, 240.0f);
    ExpectBannerOf(Shoot("local-banner"), 75.0f);
    Resize(1280, 720, 160.0f);
    ExpectBannerOf(Shoot("local-banner"), 50.0f);
}

TEST_F(AdsScreenshotTest, TheEditorsBannerIsEightySevenContentUnitsOnEveryScreen) {
    QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Editor);
    Resize(720, 1280, 160.0f);
    Manager();
    QXAdsLogic::LoadAll();
    ExpectBannerOf(Shoot("editor-banner"), 87.0f);
    // The drawn height follows the safe rectangle's banner offset, whose
    // reference height is the screen's at boot; only its place is checked.
    Resize(1080, 2340, 240.0f);
    const eng::Image resized = Shoot("editor-banner");
    EXPECT_FALSE(At(resized, resized.m_Width / 6, resized.m_Height - 2).Near(kBackdrop));
    EXPECT_FALSE(At(resized, resized.m_Width - 2, resized.m_Height - 2).Near(kBackdrop))
        << "across the width";
    EXPECT_TRUE(At(resized, resized.m_Width / 6, resized.m_Height / 2).Near(kBackdrop));
}

TEST_F(AdsScreenshotTest, TheFullScreenAdsCoverTheScreen) {
    const struct {
        const char* name;
        QXBuildPlatform platform;
        Kind kind;
    } ads[] = {
        {"local-interstitial", QXBuildPlatform::Desktop, Kind::AdMobInterstitial},
        {"local-rewarded", QXBuildPlatform::Desktop, Kind::AdMobReward},
        {"editor-fullscreen", QXBuildPlatform::Editor, Kind::AdMobInterstitial},
    };
    for (const auto& ad : ads) {
        SCOPED_TRACE(ad.name);
        if (QXAdsManager* manager = Module::SGT<QXAdsManager>::Instance()) {
            manager->Release();
        }
        Module::SGT<QXAdsManager>::Destroy();
        QXSystemInfo::SetBuildPlatform(ad.platform);
        for (const auto& [width, height, dpi] :
             {std::tuple{720, 1280, 160.0f}, std::tuple{1080, 2340, 240.0f}}) {
            Resize(width, height, dpi);
            LoadAndWait(ad.kind);
            Show(ad.kind);
            Frames(2);
            const eng::Image image = Shoot(ad.name);
            EXPECT_FALSE(At(image, 4, 4).Near(kBackdrop)) << "the corners are dimmed";
            EXPECT_FALSE(At(image, image.m_Width / 2, image.m_Height / 2).Near(At(image, 4, 4)))
                << "a picture in the middle";
            Seconds(QXLocalAdsClient::GetScript().m_ShowSeconds + 1.0);
            // As the rules do after a show, for a fresh ad.
            Manager().ClearAndDestroyAd(ad.kind);
        }
    }
}

} // namespace
