/*
 * Steps whole frames with the renderer installed as the render hook and checks pixels of the
 * result. A test creates objects in the shared World, calls Frame to draw them and read the window
 * back, and compares colours at chosen points; where messages matter, a replaced log sink collects
 * them. In the default view a world unit is a pixel and image rows count from the top, so world
 * (8, 16) is read at pixel (40, 16). World, hook, assets directory, screen size and log sink are
 * process-wide and have to be put back after use.
 */
#include "engine/gfx/Renderer.h"
#include "engine/core/Camera.h"
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/MaterialFile.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/gfx/components/TextRenderer.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/platform/Window.h"
#include "engine/resources/Resources.h"
#include "tests/support/HeadlessGl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The real frame driver with the renderer as its render hook, on a 64 x 64
// headless window whose world origin is the centre.
class RendererTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(OpenHeadlessGl(kSize, kSize, m_Window, m_Renderer, error)) << error;
        eng::Paths::SetAssetsDir(VORLA_TEST_DIR "/data");
        // The hook captures this fixture and calls m_Renderer, so it may not stay installed after
        // either is gone.
        eng::Frame::SetRenderHook([this] { m_Renderer->Render(kSize, kSize, 0.0f); });
    }
    void TearDown() override {
        // Objects go first, while the renderer and GL context they drew with still exist. The hook
        // is cleared next, before the renderer it calls is destroyed.
        eng::World::Get().Reset();
        eng::Frame::SetRenderHook(nullptr);
        m_Renderer.reset();
        m_Window.reset();
        eng::Paths::SetAssetsDir({});
    }
    eng::Image Frame() {
        eng::Frame::Step(1.0 / 60.0);
        return eng::Image::ReadFramebuffer();
    }
    // Red sits in the lowest byte, and the mask drops alpha from the comparison.
    static uint32_t Rgb(const eng::Image& image, int x, int y) { return image.At(x, y) & 0xffffffu; }
    // An empty texture path gives a plain quad in the sprite's colour. The object belongs to the
    // World, so the returned pointer must not be used after World::Reset or after DestroyNow on
    // its object.
    eng::SpriteRenderer* Sprite(const char* texture, glm::vec2 size, eng::SortKey key = {}) {
        auto* sprite = eng::Object::Create("Sprite")->AddComponent<eng::SpriteRenderer>();
        sprite->SetTexturePath(texture);
        sprite->SetSize(size);
        sprite->SetKey(key);
        return sprite;
    }

    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
};

// Colours as Rgb returns them, with blue in the high byte and red in the low one.
constexpr uint32_t kRed = 0x0000ff;
constexpr uint32_t kGreen = 0x00ff00;
constexpr uint32_t kBlue = 0xff0000;
constexpr uint32_t kWhite = 0xffffff;
constexpr uint32_t kBlack = 0x000000;

TEST_F(RendererTest, PngSpritesAreDrawnUprightWhereTheirTransformPutsThem) {
    Sprite("Texture/Quadrants", {64, 64});
    auto image = Frame();
    // The picture's top-left texel is red and stays at the top-left of the screen.
    EXPECT_EQ(Rgb(image, 4, 4), kRed);
    EXPECT_EQ(Rgb(image, 60, 4), kGreen);
    EXPECT_EQ(Rgb(image, 4, 60), kBlue);
    EXPECT_EQ(Rgb(image, 60, 60), kWhite);

    // Half the size, pivot at its bottom-left, placed at the centre: only the top-right quarter.
    eng::World::Get().Reset();
    auto* small = Sprite("Texture/Quadrants", {32, 32});
    // With the pivot at (0, 0) the sprite spans world 0 to 32 on both axes, which is columns 32 to
    // 63 and rows 0 to 31 of the image.
    small->SetPivot({0, 0});
    image = Frame();
    EXPECT_EQ(Rgb(image, 36, 4), kRed);
    EXPECT_EQ(Rgb(image, 60, 28), kWhite);
    EXPECT_EQ(Rgb(image, 4, 60), kBlack);
}

TEST_F(RendererTest, SvgTexturesRasteriseWithTheirTransparency) {
    Sprite("Texture/Diamond", {64, 64});
    const auto image = Frame();
    // 0x00ccff reads as blue 0, green 204, red 255.
    EXPECT_EQ(Rgb(image, 32, 32), 0x00ccffu) << "the diamond's yellow in the middle";
    EXPECT_EQ(Rgb(image, 2, 2), kBlack) << "the transparent corner shows the clear colour";
}

TEST_F(RendererTest, OnlyActiveEnabledSpritesDrawAndKeysDecideTheOrder) {
    // Keys are {sorting order, depth}. Both sprites have order 0, so depth 2 lies above depth 1.
    auto* back = Sprite("", {64, 64}, {0, 1});
    back->SetColor({1, 0, 0, 1});
    auto* front = Sprite("", {32, 32}, {0, 2});
    front->SetColor({0, 0, 1, 1});
    EXPECT_EQ(Rgb(Frame(), 32, 32), kBlue);
    front->GetObject().SetActive(false);
    EXPECT_EQ(Rgb(Frame(), 32, 32), kRed);
    front->GetObject().SetActive(true);
    front->SetEnabled(false);
    EXPECT_EQ(Rgb(Frame(), 32, 32), kRed);
    front->SetEnabled(true);
    // Order is compared before depth, so a depth of 99 does not lift the sprite above order 0.
    front->SetKey({-1, 99});
    EXPECT_EQ(Rgb(Frame(), 32, 32), kRed) << "a lower sorting order is drawn below";
    // With the red sprite gone the blue one shows again, which proves that it was covered and not
    // left out.
    eng::DestroyNow(&back->GetObject());
    EXPECT_EQ(Rgb(Frame(), 32, 32), kBlue);
}

TEST_F(RendererTest, CamerasDrawTheirLayersIntoTheirViewports) {
    eng::Screen::SetSize(kSize, kSize);
    auto* left = eng::Object::Create("Left")->AddComponent<eng::Camera>();
    // The orthographic size is half the visible height: 32 shows 64 units over 64 pixels. The
    // viewport is half the window wide, so it shows 32 units across.
    left->SetOrthographicSize(32);
    left->SetViewportRect({0, 0, 0.5f, 1});
    left->SetBackgroundColor({0, 0, 0, 1});
    left->GetTransform().SetPosition({0, 0, -10});
    // Every layer but 5. The right camera has the opposite mask, so no sprite is drawn by both.
    left->SetCullingMask(~(1 << 5));
    auto* right = eng::Object::Create("Right")->AddComponent<eng::Camera>();
    right->SetOrthographicSize(32);
    right->SetViewportRect({0.5f, 0, 0.5f, 1});
    right->SetBackgroundColor({1, 1, 1, 1});
    right->SetCullingMask(1 << 5);
    // The higher depth makes this camera draw after the left one.
    right->SetDepth(1);

    auto* red = Sprite("", {8, 8});
    red->SetColor({1, 0, 0, 1});
    // The left viewport's centre is pixel (16, 32), so the sprite's centre lands at (16 + 8, 32 -
    // 16) = (24, 16). Being 8 units wide it covers columns 20 to 27.
    red->GetTransform().SetPosition({8, 16, 0}); // right of centre and up
    auto* blue = Sprite("", {64, 64});
    blue->SetColor({0, 0, 1, 1});
    blue->GetObject().SetLayer(5);

    const auto image = Frame();
    // Left camera: 32 x 64 pixels showing 32 x 64 world units around the origin; x right, y up.
    EXPECT_EQ(Rgb(image, 16 + 8, 32 - 16), kRed);
    // This point and the next mirror the red sprite across one axis each, and would be red if x or
    // y were flipped.
    EXPECT_EQ(Rgb(image, 16 - 8, 32 - 16), kBlack);
    EXPECT_EQ(Rgb(image, 16 + 8, 32 + 16), kBlack);
    EXPECT_EQ(Rgb(image, 16, 32), kBlack) << "layer 5 is not in the left camera's mask";
    EXPECT_EQ(Rgb(image, 48, 32), kBlue) << "only layer 5 in the right camera";
    // The right viewport's centre is (48, 32), so (56, 16) is where the red sprite would appear if
    // this camera drew it.
    EXPECT_EQ(Rgb(image, 48 + 8, 32 - 16), kBlue) << "the red sprite's layer 0 is culled on the right";
    eng::Screen::Reset();
}

TEST_F(RendererTest, OneCameraDrawsAloneIntoATargetAndLeavesTheWindowAlone) {
    eng::Screen::SetSize(kSize, kSize);
    // Keeps the lower depth, so in the window the other camera's background covers this camera's
    // picture.
    auto* shown = eng::Object::Create("Shown")->AddComponent<eng::Camera>();
    shown->SetOrthographicSize(32);
    shown->SetBackgroundColor({0, 0, 0, 1});
    shown->SetCullingMask(1 << 5);
    auto* other = eng::Object::Create("Other")->AddComponent<eng::Camera>();
    other->SetOrthographicSize(32);
    other->SetBackgroundColor({1, 1, 1, 1});
    other->SetDepth(1);
    // Covers pixels 16 to 47 on both axes, so (20, 20) lies in its top-left part while (2, 2)
    // shows the background.
    Sprite("Texture/Quadrants", {32, 32})->GetObject().SetLayer(5);
    const auto window = Frame();
    ASSERT_EQ(Rgb(window, 2, 2), kWhite) << "the other camera draws last over the whole window";

    auto target = eng::RenderTarget::Create(kSize, kSize);
    ASSERT_TRUE(target);
    m_Renderer->RenderCamera(*shown, *target, 0.0f);
    // ReadFramebuffer reads what is bound: the target here, and the window again after Unbind.
    // Without the Unbind the last colour check would look at the target.
    target->Bind();
    const auto picture = eng::Image::ReadFramebuffer();
    target->Unbind();
    // Read back top row first: the picture stands upright, as on the screen.
    EXPECT_EQ(Rgb(picture, 20, 20), kRed);
    EXPECT_EQ(Rgb(picture, 44, 20), kGreen);
    EXPECT_EQ(Rgb(picture, 20, 44), kBlue);
    EXPECT_EQ(Rgb(picture, 44, 44), kWhite);
    EXPECT_EQ(Rgb(picture, 2, 2), kBlack) << "the camera's background, without the other camera";
    EXPECT_EQ(Rgb(eng::Image::ReadFramebuffer(), 2, 2), kWhite);
    eng::Screen::Reset();
}

TEST_F(RendererTest, MaterialFilesAndOwnCopies) {
    auto* shared = Sprite("", {64, 64});
    shared->SetMaterialPath("Material/Tinted");
    auto image = Frame();
    // Without a texture of its own the sprite shows the material's, tinted by its colour.
    EXPECT_EQ(Rgb(image, 4, 4), kBlack) << "red through a green tint";
    // The tint multiplies channel by channel: red (1, 0, 0) times green (0, 1, 0) is black, and
    // white times green is green.
    EXPECT_EQ(Rgb(image, 60, 60), kGreen) << "white through a green tint";

    // Depth 1 puts this sprite above the first one, which stays in the scene.
    auto* gray = Sprite("Texture/Quadrants", {64, 64}, {0, 1});
    gray->SetSharedMaterial(eng::Resources::Load<eng::Material>("Material/Tinted"));
    // OwnMaterial gives the sprite a private copy, so the white tint shows the texture unchanged
    // while the loaded material keeps its green.
    gray->OwnMaterial()->SetColor("_Color", {1, 1, 1, 1});
    image = Frame();
    EXPECT_EQ(Rgb(image, 4, 4), kRed) << "own copy changed";
    EXPECT_EQ(eng::Resources::Load<eng::Material>("Material/Tinted")->GetColor("_Color"),
              glm::vec4(0, 1, 0, 1))
        << "shared material untouched";
}

TEST_F(RendererTest, MissingAndBrokenAssetsAreReportedAndDrawPlain) {
    std::vector<std::string> lines;
    // The lambda writes to a local vector, so the previous sink has to be back before the test
    // returns.
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
    // The object's name is set because the log message is expected to start with it.
    Sprite("Texture/Nowhere", {64, 64})->GetObject().SetName("Lost");
    // The path climbs out of the assets directory, which has to end in a refusal in the log.
    Sprite("../../../etc/passwd", {64, 64});
    Sprite("Texture/Corrupt", {64, 64});
    Sprite("Texture/TooWide", {64, 64});
    Sprite("Texture/Huge", {64, 64});
    Sprite("", {64, 64})->SetMaterialPath("Material/BrokenTexture");
    const auto image = Frame();
    const size_t afterFirstFrame = lines.size();
    Frame();
    eng::Log::SetSink(previous);
    EXPECT_EQ(Rgb(image, 32, 32), kWhite);
    EXPECT_EQ(lines.size(), afterFirstFrame) << "reported when first drawn, not every frame";
    auto mentions = [&](const char* what) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(what) != l.npos; });
    };
    EXPECT_TRUE(mentions("Lost: no texture \"Texture/Nowhere\""));
    EXPECT_TRUE(mentions("refused"));
    EXPECT_TRUE(mentions("Corrupt.png"));
    EXPECT_TRUE(mentions("larger than the GPU takes"));
    EXPECT_TRUE(mentions("the SVG's size is broken or larger"));
    EXPECT_TRUE(mentions("textures._MainTex.texture"));
}

TEST_F(RendererTest, MaterialFileErrorsNameTheFileAndEntry) {
    // Each case has one fault, and "says" is the part of the message that points at it, such as
    // the path textures._MainTex.wrap down to the bad value.
    const struct {
        const char* json;
        const char* says;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{", "not a JSON object"},
        {"{}", "shader: missing shader name"},
        {R"({"shader": "No/Such"})", "no shader named \"No/Such\""},
        {R"({"shader": "Unlit/Transparent Colored", "floats": {"_Intensity": "high"}})", "floats._Intensity"},
        {R"({"shader": "Unlit/Transparent Colored", "colors": {"_Color": [1]}})", "colors._Color"},
        {R"({"shader": "Unlit/Transparent Colored", "vectors": []})", "vectors: must be an object"},
        {R"({"shader": "Unlit/Transparent Colored", "renderQueue": 1.5})", "renderQueue"},
        {R"({"shader": "Unlit/Transparent Colored", "textures": {"_MainTex": {"wrap": "mirror"}}})",
         "textures._MainTex.wrap"},
    };
    // Silences the log while parsing; the checks read the error string alone.
    auto previous = eng::Log::SetSink([](eng::LogLevel, std::string_view) {});
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(
            eng::MaterialFile::Parse(c.json, "Look.json", "Look", m_Renderer->Shaders(), nullptr, error));
        EXPECT_TRUE(error.starts_with("Look.json")) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
    eng::Log::SetSink(previous);
}

TEST_F(RendererTest, LabelsDrawInsideTheirPrintedSize) {
    auto* label = eng::Object::Create("Label")->AddComponent<eng::TextRenderer>();
    label->SetText("HI");
    label->SetFontSize(40);
    label->SetColor({0, 1, 0, 1});
    const glm::vec2 size = label->PrintedSize();
    // The label has to be narrower than the window, or there would be no columns beside it where
    // stray ink could be found.
    ASSERT_GT(size.x, 10);
    ASSERT_LT(size.x, 64);
    const auto image = Frame();
    int ink = 0;
    int outside = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool green = image.Channel(x, y, 1) > 128;
            // Compares pixel centres with the label's box around (32, 32), widened by one pixel
            // for soft edges. A width of 30 gives a limit of 16: column 16 is 15.5 away and
            // inside, column 15 is 16.5 away and outside.
            const bool inside =
                std::abs(x + 0.5f - 32) <= size.x / 2 + 1 && std::abs(y + 0.5f - 32) <= size.y / 2 + 1;
            ink += green ? 1 : 0;
            outside += green && !inside ? 1 : 0;
        }
    }
    EXPECT_GT(ink, 40);
    EXPECT_EQ(outside, 0);
    // The label keeps its drawn picture between frames, and this counter shows whether it was
    // drawn anew.
    const int renders = label->Picture().RenderCount();
    Frame();
    EXPECT_EQ(label->Picture().RenderCount(), renders) << "an unchanged label is not drawn again";

    std::vector<std::string> lines;
    auto previous =
        eng::Log::SetSink([&](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
    label->SetFontName("Comic Whatever");
    // Two frames are stepped so that a message repeated per frame would leave two lines.
    Frame();
    Frame();
    eng::Log::SetSink(previous);
    ASSERT_EQ(lines.size(), 1u) << "an unknown font is reported once";
    EXPECT_NE(lines[0].find("Comic Whatever"), std::string::npos);
    EXPECT_EQ(label->PrintedSize(), size) << "and the label keeps the default font";
}

} // namespace
