/*
 * Renders gray, half gray and pressed looks and compares single pixels with colours worked out by
 * hand. Tile builds the sprites, while the fading glass comes from a template. The render
 * fixture's Draw runs frames, renders and returns the image, and At picks the pixel over a world
 * point. One image is taken before the glass is pressed, one with everything in place, and one
 * after the pressed tile is released.
 */
#include "RenderFixture.h"

#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIGrayScaleConverter.h"
#include "ui/widgets/UISprite.h"

namespace {

// In content units; at 2 units a pixel a tile covers 120 pixels each way.
constexpr int kTile = 240;
// The flat colours expected at the two sampled points of the tile picture, as 0 to 255 channels.
const glm::ivec3 kCastle{229, 57, 53};
const glm::ivec3 kMeadow{76, 175, 80};

// The luminance the gray look gives a colour.
int Gray(const glm::ivec3& c) {
    // The weights add up to 1 and the 0.5 rounds to the nearest whole. For the castle: 68.47 +
    // 33.46 + 6.04 = 107.97, giving 108; the meadow gives 135.
    return int(0.299f * float(c.r) + 0.587f * float(c.g) + 0.114f * float(c.b) + 0.5f);
}

void ExpectNear(const glm::ivec3& got, const glm::ivec3& want, const char* what) {
    // Three steps out of 255 are allowed in each channel, as rendering may round differently from
    // the sums made here.
    EXPECT_NEAR(got.r, want.r, 3) << what;
    EXPECT_NEAR(got.g, want.g, 3) << what;
    EXPECT_NEAR(got.b, want.b, 3) << what;
}

// Four castle tiles side by side: in colour, gray, half gray through a
// converter, and held down on a button that darkens it; below them a plain
// sprite renderer that a button fades to its pressed intensity.
class GrayScaleRenderTest : public RenderFixture {
protected:
    tk::Sprite* Tile(const char* name, glm::vec2 at, bool gray = false) {
        eng::Object* o = eng::Object::Create(name, m_RootObject);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        // Kept inactive while the sprite is added and filled in, so it wakes with its atlas,
        // picture and size already set. The gray look is switched on only after that.
        o->SetActive(false);
        UISprite* sprite = o->AddComponent<UISprite>();
        sprite->SetAtlas("Atlas/Tiles");
        sprite->SetSpriteName("Castle");
        sprite->SetDimensions(kTile, kTile);
        o->SetActive(true);
        sprite->SetGrayScale(gray);
        return sprite;
    }
    // Points of a tile centred at `at`: in the keep and on the meadow.
    static glm::vec2 Keep(glm::vec2 at) { return at + glm::vec2(-30.0f, 45.0f); }
    // Offsets are in content units from the tile's centre and must stay within half a tile, 120
    // units, to hit the picture at all.
    static glm::vec2 Meadow(glm::vec2 at) { return at + glm::vec2(82.0f, 8.0f); }
};

TEST_F(GrayScaleRenderTest, GrayHalfGrayAndPressedLooks) {
    const glm::vec2 plain{-180.0f, 300.0f};
    const glm::vec2 gray{180.0f, 300.0f};
    const glm::vec2 half{-180.0f, -40.0f};
    const glm::vec2 pressed{180.0f, -40.0f};
    Tile("Plain", plain);
    Tile("Gray", gray, true);

    tk::Sprite* halfSprite = Tile("Half", half);
    // Tile returns an active object, so it is switched off again. The converter then wakes with
    // its sprite and intensity already assigned.
    halfSprite->GetObject().SetActive(false);
    auto* converter = halfSprite->GetObject().AddComponent<UIGrayScaleConverter>();
    converter->m_Sprite = eng::Ref<tk::Sprite>(halfSprite);
    converter->m_Intensity = 0.5f;
    halfSprite->GetObject().SetActive(true);

    tk::Sprite* pressedSprite = Tile("Pressed", pressed);
    // Same order as for the converter: the button must find its pressed colour and intensity when
    // it wakes.
    pressedSprite->GetObject().SetActive(false);
    auto* button = pressedSprite->GetObject().AddComponent<UIButton>();
    button->m_Pressed = {0.6f, 0.6f, 0.6f, 1.0f};
    button->m_PressedIntensity = 0.5f;
    pressedSprite->GetObject().SetActive(true);
    button->SetState(tk::ButtonState::Pressed, true);

    // The button has no picture itself; it refers to its child by name. The glass is 600 x 120
    // around (0, -400), so the point sampled at (-150, -400) lies well inside it.
    const char* json = R"({"name": "FadeButton", "position": [0, -400, 0], "components": [
        {"type": "UIButton", "tweenTarget": {"ref": "Glass"}, "pressedIntensity": 0.5}],
      "children": [{"name": "Glass", "components": [{"type": "eng::SpriteRenderer",
        "m_Texture": "Atlas/UICommon/White", "m_Size": [600, 120], "m_Color": [0.9, 0.3, 0.2, 1]}]}]})";
    std::string error;
    auto source = eng::ObjectTemplate::Parse(json, "fade button", error);
    ASSERT_TRUE(source) << error;
    eng::Object* fade = eng::Instantiate(*source, m_RootObject, &error);
    ASSERT_NE(fade, nullptr) << error;

    // Taken before the press as a baseline: 0.9, 0.3 and 0.2 of 255 round to 230, 77 and 51.
    const eng::Image before = Draw("looks-released");
    ExpectNear(At(before, -150.0f, -400.0f), {230, 77, 51}, "the glass before any press");
    fade->GetComponent<UIButton>()->SetState(tk::ButtonState::Pressed, true);

    const eng::Image image = Draw("looks");
    ExpectNear(At(image, Keep(plain).x, Keep(plain).y), kCastle, "keep in colour");
    ExpectNear(At(image, Meadow(plain).x, Meadow(plain).y), kMeadow, "meadow in colour");
    const int keepGray = Gray(kCastle);
    ExpectNear(At(image, Keep(gray).x, Keep(gray).y), {keepGray, keepGray, keepGray}, "keep in gray");
    const int meadowGray = Gray(kMeadow);
    ExpectNear(At(image, Meadow(gray).x, Meadow(gray).y), {meadowGray, meadowGray, meadowGray},
               "meadow in gray");
    // The mean of colour and gray: with a gray of 108, the castle's (229, 57, 53) becomes (168,
    // 82, 80).
    ExpectNear(At(image, Keep(half).x, Keep(half).y), (kCastle + glm::ivec3(keepGray)) / 2, "keep half gray");
    // The pressed colour multiplies the picture: 0.6 of (229, 57, 53), rounded, is (137, 34, 32).
    // The intensity of 0.5 must not show here, or the pixel would be darker still.
    ExpectNear(At(image, Keep(pressed).x, Keep(pressed).y), glm::ivec3(glm::vec3(kCastle) * 0.6f + 0.5f),
               "keep darkened while pressed");
    // Half of (230, 77, 51), since the glass at alpha 0.5 lies over a black background.
    ExpectNear(At(image, -150.0f, -400.0f), {115, 38, 26}, "the glass at half intensity over black");

    // Releasing must bring back the full castle colour. A sprite renderer would end at alpha 0
    // after a release, so this also shows that the intensity never reaches a UI sprite.
    button->SetState(tk::ButtonState::Normal, true);
    ExpectNear(At(Draw("looks-pressed-released"), Keep(pressed).x, Keep(pressed).y), kCastle,
               "a UI sprite keeps its alpha through the intensity");
}

} // namespace
