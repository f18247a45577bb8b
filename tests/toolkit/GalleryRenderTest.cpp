/*
 * Renders the gallery without a visible window and checks the colours of single pixels at known
 * world points. The fixture opens a small GL screen, swaps the base fixture's root for the
 * gallery's own, and keeps the gallery object for tests that change it. Each test then calls Draw,
 * which renders, reads the framebuffer and saves a picture, and passes the result to At to look up
 * a pixel. A change to a widget shows only in a later Draw, so tests that compare two states draw
 * once for each.
 */
#include "Gallery.h"
#include "UITest.h"

#include "engine/gfx/Image.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/ShaderLibrary.h"
#include "engine/io/Paths.h"
#include "engine/platform/Window.h"
#include "tests/support/HeadlessGl.h"
#include "toolkit/render/AtlasLibrary.h"
#include "toolkit/widgets/Sprite.h"

#include <filesystem>
#include <memory>

namespace {

// The gallery drawn headless on a 180 x 320 screen: 4 content units a pixel.
class GalleryRenderTest : public UITest {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override {
        UITest::SetUp();
        std::string error;
        ASSERT_TRUE(OpenHeadlessGl(kWidth, kHeight, m_Window, m_Renderer, error)) << error;
        eng::Screen::SetSize(kWidth, kHeight);
        // The gallery brings its own root, camera and event system.
        eng::DestroyNow(m_RootObject);
        // Read before Gallery::Open, which overwrites the assets folder; TearDown puts this value
        // back for the tests that follow.
        m_SavedAssets = eng::Paths::AssetsDir();
        eng::Object* root = Gallery::Open();
        ASSERT_NE(root, nullptr);
        // The base fixture's camera went with its root, so the member is pointed at the gallery's
        // camera.
        m_Camera = root->GetComponentInChildren<tk::UICamera>();
        m_Gallery = eng::Object::Find("Gallery");
        ASSERT_NE(m_Gallery, nullptr);
        Frames();
    }
    void TearDown() override {
        // GL objects go while the context still exists.
        tk::AtlasLibrary::Get().Clear();
        eng::Paths::SetAssetsDir(m_SavedAssets);
        UITest::TearDown();
        // The renderer goes before the window, and both after the base fixture has cleaned up.
        m_Renderer.reset();
        m_Window.reset();
    }

    eng::Image Draw(const char* shot) {
        m_Renderer->Render(kWidth, kHeight, 0.0f);
        // The checks use this copy of the framebuffer, not the saved file, which is there for
        // people to look at.
        eng::Image image = eng::Image::ReadFramebuffer();
        std::string error;
        const std::filesystem::path dir = std::filesystem::path("screenshots") / "toolkit";
        std::filesystem::create_directories(dir);
        std::string name = shot;
        name += ".png";
        image.SavePng(dir / name, error);
        return image;
    }
    // The pixel over world point (x, y).
    static glm::ivec3 At(const eng::Image& image, float x, float y) {
        // The world origin is the screen centre, so half the screen is added after dividing by 4.
        // World y grows upwards and image rows grow downwards, hence the flip: (-150, 400) gives
        // px = int(-37.5 + 90) = 52 and py = 319 - 260 = 59. Points off the 720 x 1280 area would
        // fall outside the image.
        const int px = int(x / 4.0f + kWidth / 2.0f);
        const int py = kHeight - 1 - int(y / 4.0f + kHeight / 2.0f);
        return {image.Channel(px, py, 0), image.Channel(px, py, 1), image.Channel(px, py, 2)};
    }

    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
    eng::Object* m_Gallery = nullptr;
    std::filesystem::path m_SavedAssets;
};

TEST_F(GalleryRenderTest, HigherPanelsAndDepthsDrawOnTop) {
    const eng::Image image = Draw("depth");
    EXPECT_EQ(At(image, -270.0f, 520.0f), glm::ivec3(255, 0, 0)) << "red alone";
    EXPECT_EQ(At(image, -200.0f, 470.0f), glm::ivec3(0, 255, 0)) << "green over red by depth";
    EXPECT_EQ(At(image, -150.0f, 400.0f), glm::ivec3(0, 0, 255)) << "blue's panel over both";
    // Raising the red sprite's depth does not lift it above the higher panel.
    eng::Object::Find("Red")->GetComponent<tk::Widget>()->SetDepth(50);
    const eng::Image raised = Draw("depth-raised");
    // At depth 50 red now covers green (depth 2) in their shared panel, while blue still wins at
    // the second point.
    EXPECT_EQ(At(raised, -200.0f, 470.0f), glm::ivec3(255, 0, 0));
    EXPECT_EQ(At(raised, -150.0f, 400.0f), glm::ivec3(0, 0, 255));
}

TEST_F(GalleryRenderTest, ClippingCutsSoftensAndMasks) {
    const eng::Image image = Draw("clipping");
    EXPECT_EQ(At(image, 200.0f, 400.0f), glm::ivec3(255, 255, 0)) << "inside the hard clip";
    // The clip spans x 100 to 300, so 330 lies 30 units past its right edge.
    EXPECT_EQ(At(image, 330.0f, 400.0f), glm::ivec3(0, 0, 0)) << "the bar goes on past the clip";

    const int core = At(image, 200.0f, 100.0f).r;
    // The soft clip ends at x = 300. This point is 10 units inside, well within the 40-unit fade,
    // so it must be neither black nor full white.
    const int edge = At(image, 290.0f, 100.0f).r;
    EXPECT_GT(core, 240);
    EXPECT_GT(edge, 10) << "soft edge still shows";
    EXPECT_LT(edge, 200) << "soft edge fades";
    EXPECT_EQ(At(image, 330.0f, 100.0f).r, 0);

    EXPECT_GT(At(image, -200.0f, 100.0f).r, 240) << "centre of the round mask";
    // This point is 90 units off the mask's centre on both axes, about 127 along the diagonal,
    // where a square mask could still show white.
    EXPECT_LT(At(image, -290.0f, 10.0f).r, 30) << "corner outside the round mask";
}

TEST_F(GalleryRenderTest, FilledSpriteShowsItsShareAndTheLabelInks) {
    const eng::Image image = Draw("fill");
    // The bar runs from x = -200 to 200 and fills from the left, so -150 is in the white half and
    // 150 in the empty one.
    EXPECT_EQ(At(image, -150.0f, -150.0f), glm::ivec3(255, 255, 255));
    EXPECT_EQ(At(image, 150.0f, -150.0f), glm::ivec3(0, 0, 0));
    int ink = 0;
    // A step of 4 units is one pixel, so this reads 140 neighbouring pixels along one row through
    // the title.
    for (float x = -280.0f; x < 280.0f; x += 4.0f) {
        ink += At(image, x, -265.0f).r > 128 ? 1 : 0;
    }
    EXPECT_GT(ink, 5) << "the title is drawn";
}

TEST_F(GalleryRenderTest, PanelAlphaFadesEverythingUnderIt) {
    m_Gallery->GetComponent<tk::Panel>()->SetAlpha(0.5f);
    const eng::Image image = Draw("alpha");
    // Full red at alpha 0.5 over black is 127.5; the margin of 3 allows for rounding.
    EXPECT_NEAR(At(image, -270.0f, 520.0f).r, 128, 3);
    EXPECT_NEAR(At(image, -150.0f, 400.0f).b, 128, 3) << "a panel below follows its parent";
}

TEST_F(GalleryRenderTest, AnotherLookSwapsInAndBackOut) {
    const eng::Shader* shader = m_Renderer->Shaders().Get("Unlit/Transparent ColoredEx");
    ASSERT_NE(shader, nullptr);
    eng::Material gray(shader, "GrayScale");
    gray.SetFloat("_Intensity", 1.0f);
    // A picture whose pixels are red (a tint would survive the look).
    eng::Object* o = eng::Object::Create("Picture", m_Gallery);
    o->GetTransform().SetLocalPosition({100.0f, 250.0f, 0.0f});
    tk::Sprite* red = o->AddComponent<tk::Sprite>();
    red->SetAtlas("Atlas/Tiny");
    red->SetSpriteName("Red");
    red->SetDimensions(40, 40);
    EXPECT_EQ(At(Draw("gray-before"), 100.0f, 250.0f), glm::ivec3(255, 0, 0));
    red->SetMaterial(&gray);
    const glm::ivec3 p = At(Draw("gray"), 100.0f, 250.0f);
    // The look weighs red by about 0.299, and 0.299 x 255 is about 76, the same in each channel.
    EXPECT_NEAR(p.r, 76, 3);
    EXPECT_NEAR(p.g, 76, 3);
    // Null brings the sprite's usual look back. It also drops the link to gray, which ends with
    // this test body.
    red->SetMaterial(nullptr);
    EXPECT_EQ(At(Draw("gray-off"), 100.0f, 250.0f), glm::ivec3(255, 0, 0));
}

} // namespace
