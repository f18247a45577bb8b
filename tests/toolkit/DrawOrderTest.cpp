/*
 * Builds small stages, mostly from JSON templates, draws them without a visible window and reads
 * single pixels to see what covers what. The fixture opens a window and renderer for each test;
 * Draw runs a frame, renders it, saves it as a picture and returns the image that At samples by
 * world position. The order under test puts a widget's panel first and its depth second, and
 * RendererDepth gives sprites and particles a place in it through a target widget.
 */
#include "UITest.h"

#include "engine/gfx/Image.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Window.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "engine/util/Random.h"
#include "tests/support/HeadlessGl.h"
#include "toolkit/render/RendererDepth.h"
#include "toolkit/render/UIDrawContext.h"

#include <filesystem>
#include <memory>
#include <string>

namespace {

// A plain rectangle in the widget's colour.
class Block : public tk::Widget {
public:
    void Draw(tk::UIDrawContext& context) override {
        glm::vec3 corners[4];
        WorldCorners(corners);
        context.AddQuad(*this, corners, {0.0f, 0.0f, 1.0f, 1.0f}, Color(), nullptr, nullptr);
    }
};

// Channels are fully on or off, so pixels can be compared exactly without allowing for rounding.
const glm::ivec3 kRed{255, 0, 0};
const glm::ivec3 kGreen{0, 255, 0};
const glm::ivec3 kBlue{0, 0, 255};
const glm::ivec3 kWhite{255, 255, 255};
const glm::ivec3 kYellow{255, 255, 0};

// The 720 x 1280 design drawn headless on 180 x 320 pixels: 4 units a pixel.
class DrawOrderTest : public UITest {
protected:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 320;

    void SetUp() override {
        UITest::SetUp();
        // A fixed seed gives the particles the same random values on every run.
        eng::Random::InitState(17);
        std::string error;
        // A failure here ends SetUp, and the test framework then skips the test body but still
        // calls TearDown.
        ASSERT_TRUE(OpenHeadlessGl(kWidth, kHeight, m_Window, m_Renderer, error)) << error;
        eng::Screen::SetSize(kWidth, kHeight);
        // Templates name this type as a string, so it must be registered before Build makes a
        // stage from one.
        eng::ComponentRegistry::Register<Block>("Block");
    }
    void TearDown() override {
        // The base cleans up while the renderer and window still exist, and the renderer goes
        // before the window whose GL context it uses.
        UITest::TearDown();
        m_Renderer.reset();
        m_Window.reset();
    }

    eng::Object* Build(const char* json) {
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "stage", error);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        // On failure the result is null, which the tests check before going on.
        EXPECT_TRUE(source) << error;
        eng::Object* stage = source ? eng::Instantiate(*source, m_RootObject, &error) : nullptr;
        EXPECT_NE(stage, nullptr) << error;
        return stage;
    }
    static eng::Object* Find(const char* name) {
        eng::Object* o = eng::Object::Find(name);
        EXPECT_NE(o, nullptr) << name;
        return o;
    }

    // Runs a frame, draws it and keeps it as screenshots/toolkit/<shot>.png.
    eng::Image Draw(const std::string& shot) {
        // The frame runs before rendering so that changes made since the last picture are taken
        // up.
        Frames();
        m_Renderer->Render(kWidth, kHeight, 0.0f);
        eng::Image image = eng::Image::ReadFramebuffer();
        const std::filesystem::path dir = std::filesystem::path("screenshots") / "toolkit";
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(image.SavePng(dir / (shot + ".png"), error)) << error;
        return image;
    }
    // The pixel over world point (x, y).
    static glm::ivec3 At(const eng::Image& image, float x, float y) {
        // World (0, 0) is the middle of the picture, and image rows count downwards while world y
        // points up. For (150, 150), px = int(37.5 + 90) = 127 and py = 319 - int(37.5 + 160) =
        // 122.
        const int px = int(x / 4.0f + kWidth / 2.0f);
        const int py = kHeight - 1 - int(y / 4.0f + kHeight / 2.0f);
        return {image.Channel(px, py, 0), image.Channel(px, py, 1), image.Channel(px, py, 2)};
    }

    // Declared before the renderer, so that it would also be destroyed after it.
    std::unique_ptr<eng::Window> m_Window;
    std::unique_ptr<eng::Renderer> m_Renderer;
};

// A board in the middle panel and one still green spark kept beside the effect
// layer's widget in the panel above.
constexpr const char* kFireworks = R"({
  "name": "Stage",
  "children": [
    {"name": "Back", "components": [{"type": "tk::Panel", "depth": 1}],
     "children": [{"name": "Backdrop", "components": [{"type": "tk::Widget"}]}]},
    {"name": "BoardPanel", "components": [{"type": "tk::Panel", "depth": 2}],
     "children": [{"name": "Board", "components": [
       {"type": "Block", "width": 400, "height": 400, "depth": 50, "color": [1, 0, 0, 1]}]}]},
    {"name": "Effects", "components": [{"type": "tk::Panel", "depth": 3}],
     "children": [{"name": "HighParent", "components": [{"type": "tk::Widget"}],
       "children": [{"name": "Fireworks", "components": [
         {"type": "eng::ParticleSystem", "m_Burst": 1, "m_EmissionRate": 0, "m_StartSpeed": 0,
          "m_StartSize": 200, "m_StartLifetime": 100, "m_Duration": 100,
          "m_StartColor": [0, 1, 0, 1], "m_EndColor": [0, 1, 0, 1]},
         {"type": "tk::RendererDepth", "target": {"ref": ".."}, "depthOffset": 1}]}]}]}
  ]
})";

TEST_F(DrawOrderTest, ParticlesDrawWithTheirTargetWidgetsPanel) {
    ASSERT_NE(Build(kFireworks), nullptr);
    const eng::Image over = Draw("draw-order-fireworks");
    EXPECT_EQ(At(over, 0.0f, 0.0f), kGreen) << "the spark over the board";
    // The spark is 200 units wide and ends at 100, while the 400-unit board reaches 200, so this
    // point shows only the board.
    EXPECT_EQ(At(over, 150.0f, 150.0f), kRed) << "the board around it";

    // Only the target changes. The effect remains a child of the upper panel, which shows that the
    // order follows the target and not the parent.
    Find("Fireworks")
        ->GetComponent<tk::RendererDepth>()
        ->SetTarget(Find("Backdrop")->GetComponent<tk::Widget>());
    const eng::Image under = Draw("draw-order-fireworks-behind");
    EXPECT_EQ(At(under, 0.0f, 0.0f), kRed) << "beside a widget of a lower panel, the board covers it";
}

// A tile picture (blue) with its water (a green sprite renderer one above the
// picture) and its border (a white bar two above), and a yellow neighbour at
// depth 50 over the water's lower half.
constexpr const char* kTile = R"({
  "name": "Stage",
  "components": [{"type": "tk::Panel", "depth": 1}],
  "children": [
    {"name": "Picture", "components": [
       {"type": "Block", "width": 200, "height": 200, "depth": 10, "color": [0, 0, 1, 1]}],
     "children": [
       {"name": "Water", "components": [
         {"type": "eng::SpriteRenderer", "m_Size": [100, 200], "m_Color": [0, 1, 0, 1]},
         {"type": "tk::RendererDepth", "target": {"ref": ".."}, "depthOffset": 1}]},
       {"name": "Border", "components": [
         {"type": "Block", "width": 200, "height": 40, "depth": 12, "color": [1, 1, 1, 1]}]}]},
    {"name": "Neighbour", "position": [0, -60, 0], "components": [
       {"type": "Block", "width": 40, "height": 40, "depth": 50, "color": [1, 1, 0, 1]}]}
  ]
})";

// The offset is added to the depths of picture and border; the colour is what should show where
// water and neighbour overlap.
struct LiftCase {
    const char* m_Name;
    int m_Offset;
    glm::ivec3 m_UnderNeighbour;
};

class WaterDepth : public DrawOrderTest, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(WaterDepth, StaysBetweenPictureAndBorderAsTheTileMoves) {
    const LiftCase& c = GetParam();
    ASSERT_NE(Build(kTile), nullptr);
    // The water's own depth is not set here: it has to follow the picture through its
    // RendererDepth.
    Find("Picture")->GetComponent<tk::Widget>()->SetDepth(10 + c.m_Offset);
    Find("Border")->GetComponent<tk::Widget>()->SetDepth(12 + c.m_Offset);
    const eng::Image image = Draw(std::string("draw-order-water-") + c.m_Name);
    // The water spans x from -50 to 50 and the border y from -20 to 20, so (0, 60) shows water,
    // (0, 0) border and (80, 60) bare picture.
    EXPECT_EQ(At(image, 0.0f, 60.0f), kGreen) << "water over the picture";
    EXPECT_EQ(At(image, 0.0f, 0.0f), kWhite) << "the border over the water";
    EXPECT_EQ(At(image, 80.0f, 60.0f), kBlue) << "the picture beside the water";
    EXPECT_EQ(At(image, 0.0f, -60.0f), c.m_UnderNeighbour);
}

// The neighbour stays at depth 50. At rest the water is at 10 + 1 = 11 and lies under it; lifted
// by 100 it is at 111 and covers it; lowered by 100 it is at -89 and lies under it again.
INSTANTIATE_TEST_SUITE_P(Lifts, WaterDepth,
                         ::testing::Values(LiftCase{"resting", 0, kYellow}, LiftCase{"lifted", 100, kGreen},
                                           LiftCase{"hint", -100, kYellow}),
                         [](const ::testing::TestParamInfo<LiftCase>& info) { return info.param.m_Name; });

TEST_F(DrawOrderTest, TheKeyIsTheTargetPanelsRankAndTheDepthPlusTheOffset) {
    eng::Object* stage = Build(kTile);
    ASSERT_NE(stage, nullptr);
    tk::Widget* picture = Find("Picture")->GetComponent<tk::Widget>();
    picture->SetDepth(3000);
    eng::Object* water = Find("Water");
    tk::RendererDepth* depth = water->GetComponent<tk::RendererDepth>();
    const int rank = stage->GetComponent<tk::Panel>()->Rank();
    for (const int offset : {1, 2, 3}) {
        depth->SetDepthOffset(offset);
        // No frame runs after the offset is set, so the key must be up to date at once.
        const eng::SortKey key = water->GetComponent<eng::SpriteRenderer>()->Key();
        EXPECT_EQ(key.m_SortingOrder, rank);
        EXPECT_EQ(key.m_Depth, 3000 + offset);
    }
    // A switched-off target leaves the key where it was.
    picture->SetEnabled(false);
    picture->SetDepth(10);
    Frames();
    // The last offset was 3, giving 3000 + 3. Had the key followed the disabled target to depth
    // 10, it would be 13.
    EXPECT_EQ(water->GetComponent<eng::SpriteRenderer>()->Key().m_Depth, 3003);
}

TEST_F(DrawOrderTest, AWidgetMovedUnderAHigherPanelDrawsOnTop) {
    eng::Object* low = PanelObject("Low", m_RootObject, 1);
    eng::Object* high = PanelObject("High", m_RootObject, 2);
    eng::Object* moved = eng::Object::Create("Moved", low);
    Block* red = moved->AddComponent<Block>();
    red->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    // A high depth doesn't help against a higher panel, so blue covers red in the first picture.
    red->SetDepth(99);
    Block* blue = eng::Object::Create("Cover", high)->AddComponent<Block>();
    blue->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    EXPECT_EQ(At(Draw("draw-order-before-move"), 0.0f, 0.0f), kBlue);

    // The first picture was drawn with the widget in the low panel, so it must now leave that
    // panel for the new one, where its depth of 99 puts it above the cover.
    moved->GetTransform().SetParent(&high->GetTransform(), true);
    EXPECT_EQ(At(Draw("draw-order-after-move"), 0.0f, 0.0f), kRed);
}

} // namespace
