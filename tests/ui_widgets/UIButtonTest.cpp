/*
 * Checks how the buttons tint, fade and bounce what they control when pressed, released, disabled
 * or hidden. Tests act through simulated pointer input or direct calls, then run frames of 0.1 s;
 * with durations of 0.2 s, two frames finish a tween and one stops it half way. One fixture tints
 * a widget and its label, with button settings chosen per test. The other loads a template whose
 * button fades a sprite renderer and drives an animated face, and it needs the assets folder set
 * before the template is instantiated.
 */
#include "tests/toolkit/UITest.h"

#include "engine/anim/StatePlayer.h"
#include "engine/gfx/components/SpriteRenderer.h"
#include "engine/io/Paths.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/ObjectTemplate.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIButtonColor.h"

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const glm::vec4 kHalfGray{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 kDisabled{0.68f, 0.68f, 0.68f, 1.0f};

// Only red, green and blue are compared; a difference in alpha goes unnoticed here.
void ExpectColor(const tk::Widget& widget, const glm::vec4& c, const char* what) {
    EXPECT_NEAR(widget.Color().r, c.r, 1e-4) << what;
    EXPECT_NEAR(widget.Color().g, c.g, 1e-4) << what;
    EXPECT_NEAR(widget.Color().b, c.b, 1e-4) << what;
}

// A button at the origin whose press tints red over 0.2 s, with a white
// child widget "Label" under it.
class UIButtonTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_Object = Box("Play", m_RootObject, {0.0f, 0.0f}, 100, 100);
        // The label keeps its default colour, white, which matters because only white children
        // take part in the tint.
        m_Label = eng::Object::Create("Label", m_Object)->AddComponent<tk::Widget>();
    }
    // The fields a template would set before the button wakes.
    template <typename T> T* Make(bool includeChildren, float pressedIntensity = 0.0f) {
        // The object is inactive while the fields are filled in, so the button wakes with them all
        // set. Tests that need a child in another colour must set it before calling this.
        m_Object->SetActive(false);
        T* button = m_Object->AddComponent<T>();
        // Press and hover get clearly different colours, so a reaction to the wrong one shows up
        // as blue instead of red.
        button->m_Pressed = kRed;
        button->m_Hover = kBlue;
        button->m_Duration = 0.2f;
        button->m_IncludeTweenTargetChildAll = includeChildren;
        button->m_PressedIntensity = pressedIntensity;
        m_Object->SetActive(true);
        Frames();
        return button;
    }
    // Presses at the button's centre and waits out the 0.2 s tint. The pointer stays down
    // afterwards; a test that wants a release calls it itself.
    void Tap() {
        Press(0.0f, 0.0f);
        Frames(2, 0.1);
    }
    // Dereferenced without a check, so it relies on the object made in SetUp carrying a widget.
    tk::Widget& Face() const { return *m_Object->GetComponent<tk::Widget>(); }

    eng::Object* m_Object = nullptr;
    tk::Widget* m_Label = nullptr;
};

class UIButtonChildrenTest : public UIButtonTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UIButtonChildrenTest, WhiteChildrenFollowThePressOnlyWhenAsked) {
    const bool include = GetParam();
    Make<UIButton>(include);
    Tap();
    ExpectColor(Face(), kRed, "the button while pressed");
    // The one result that depends on the parameter: with the setting on, the white label turns red
    // with the button; with it off, it stays white.
    ExpectColor(*m_Label, include ? kRed : kWhite, "the label while pressed");
    Release(0.0f, 0.0f);
    Frames(2, 0.1);
    ExpectColor(Face(), kWhite, "the button after the release");
    ExpectColor(*m_Label, kWhite, "the label after the release");
}

// Runs the test twice, once with false and once with true.
INSTANTIATE_TEST_SUITE_P(IncludedOrNot, UIButtonChildrenTest, ::testing::Bool());

TEST_F(UIButtonTest, ChildrenAreCollectedOnceAtTheFirstColourChange) {
    // Set before the button exists, so the label is not white when the children are gathered. The
    // badge is left white for contrast.
    m_Label->SetColor(kHalfGray);
    tk::Widget* badge = eng::Object::Create("Badge", m_Object)->AddComponent<tk::Widget>();
    Make<UIButtonColor>(true);
    Tap();
    ExpectColor(*badge, kRed, "a white child is tinted");
    ExpectColor(*m_Label, kHalfGray, "a gray child is not");
    Release(0.0f, 0.0f);
    Frames(2, 0.1);

    // The first press has already fixed which children follow. The label is white now and would
    // qualify if they were gathered again, so staying white through a second press shows that they
    // are not.
    m_Label->SetColor(kWhite);
    Tap();
    ExpectColor(*m_Label, kWhite, "turning white later does not make it follow");
    ExpectColor(*badge, kRed, "");
}

TEST_F(UIButtonTest, DisabledIsTheFixedGrayWhateverTheSetting) {
    UIButton* button = Make<UIButton>(true);
    // Blue must have no effect: both the getter and the tint give the fixed 0.68 gray.
    button->m_DisabledColor = kBlue;
    EXPECT_EQ(button->GetDisableColor(), kDisabled);
    button->SetIsEnabled(false);
    Frames(2, 0.1);
    ExpectColor(Face(), kDisabled, "the button");
    // The label goes gray too because the button was made with its children included.
    ExpectColor(*m_Label, kDisabled, "its white label");
    button->SetIsEnabled(true);
    Frames(2, 0.1);
    ExpectColor(Face(), kWhite, "enabled again");
}

// Shown for the first time with its parent, a disabled button grays its white
// label along with itself.
TEST_F(UIButtonTest, ADisabledButtonShownWithItsParentGraysItsChildren) {
    const char* json = R"({"name": "Buy", "components": [{"type": "tk::Widget"},
        {"type": "UIButton", "isEnabled": false, "m_IncludeTweenTargetChildAll": true}],
      "children": [{"name": "Price", "components": [{"type": "tk::Widget"}]}]})";
    std::string error;
    auto source = eng::ObjectTemplate::Parse(json, "buy", error);
    ASSERT_TRUE(source) << error;
    eng::Object* shop = eng::Object::Create("Shop", m_RootObject);
    // The parent is switched off before the template is instantiated under it, so the button wakes
    // for the first time when the shop is shown.
    shop->SetActive(false);
    eng::Object* buy = eng::Instantiate(*source, shop, &error);
    ASSERT_NE(buy, nullptr) << error;
    shop->SetActive(true);
    // No frame has run since the shop was shown, so both colours must be in place as soon as
    // activation returns.
    ExpectColor(*buy->GetComponent<tk::Widget>(), kDisabled, "the button");
    ExpectColor(*eng::Object::Find("Price")->GetComponent<tk::Widget>(), kDisabled, "its label");
}

TEST_F(UIButtonTest, HoverAndSlidingOffChangeNothing) {
    UIButton* button = Make<UIButton>(false);
    // A bare motion event without a button press. Pixel (360, 640) is the middle of the 720 x 1280
    // window, which is the world origin where the button sits.
    SDL_Event over{};
    over.type = SDL_MOUSEMOTION;
    over.motion.x = 360;
    over.motion.y = 640;
    eng::Input::Get().HandleEvent(over, 720, 1280, 720, 1280);
    Frames(3, 0.1);
    EXPECT_EQ(button->State(), tk::ButtonState::Normal);
    // The hover colour is blue, so a hover that took effect would be seen here.
    ExpectColor(Face(), kWhite, "hovered");

    Press(0.0f, 0.0f);
    // The box is 100 wide and centred on the origin, so x = 300 is far outside it while the
    // pointer is still held down.
    MoveTo(300.0f, 0.0f);
    Frames(2, 0.1);
    EXPECT_EQ(button->State(), tk::ButtonState::Pressed) << "the finger slid off";
    ExpectColor(Face(), kRed, "slid off");
    MoveTo(0.0f, 0.0f);
    EXPECT_EQ(button->State(), tk::ButtonState::Pressed) << "and back";
}

// An animated button as the game's templates make it: the press tints the
// tile's sprite renderer through its intensity and bounces the face.
class AnimatedButtonTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // The assets folder is a process-wide setting: it is saved here and restored in TearDown.
        // It has to point at the real assets before the template is instantiated, as the face's
        // controller is given by a path within them.
        m_SavedAssets = eng::Paths::AssetsDir();
        eng::Paths::SetAssetsDir(VORLA_SOURCE_DIR "/assets");
        // The button refers to two different children: the tile takes the intensity and the face
        // plays the animation. That lets tests check the fade and the bounce separately.
        const char* json = R"({"name": "Play", "components": [
            {"type": "tk::Widget", "width": 100, "height": 100},
            {"type": "eng::BoxCollider", "m_Size": [100, 100, 0], "m_IsTrigger": true},
            {"type": "UIButton", "tweenTarget": {"ref": "Tile"}, "pressed": [1, 0, 0, 1], "duration": 0.2,
             "pressedIntensity": 0.5, "m_Animator": {"ref": "Face"}}],
          "children": [
            {"name": "Tile", "components": [{"type": "eng::SpriteRenderer", "m_Color": [0.2, 0.4, 0.6, 1]}]},
            {"name": "Face", "components": [
                {"type": "eng::StatePlayer", "m_Controller": "Anim/UI/Button/UIButton"}]}]})";
        std::string error;
        auto source = eng::ObjectTemplate::Parse(json, "button", error);
        ASSERT_TRUE(source) << error;
        m_Object = eng::Instantiate(*source, m_RootObject, &error);
        ASSERT_NE(m_Object, nullptr) << error;
        m_Button = m_Object->GetComponent<UIButton>();
        // The parts are looked up by name in the world, so the names in the template must stay as
        // they are here.
        m_Tile = eng::Object::Find("Tile")->GetComponent<eng::SpriteRenderer>();
        m_Face = eng::Object::Find("Face")->GetComponent<eng::StatePlayer>();
        Frames();
    }
    void TearDown() override {
        // The base fixture is torn down first, and only then does the assets folder change back.
        UITest::TearDown();
        eng::Paths::SetAssetsDir(m_SavedAssets);
    }
    void ExpectTile(float alpha, const char* what) const {
        EXPECT_NEAR(m_Tile->Color().a, alpha, 1e-4) << what;
        // The template's pressed colour is pure red. If it were applied to the tile, red would
        // rise from 0.2 and blue would fall from 0.6; only alpha may move.
        EXPECT_NEAR(m_Tile->Color().r, 0.2f, 1e-4) << what << ": the colour stays";
        EXPECT_NEAR(m_Tile->Color().b, 0.6f, 1e-4) << what << ": the colour stays";
    }

    std::filesystem::path m_SavedAssets;
    eng::Object* m_Object = nullptr;
    UIButton* m_Button = nullptr;
    eng::SpriteRenderer* m_Tile = nullptr;
    eng::StatePlayer* m_Face = nullptr;
};

TEST_F(AnimatedButtonTest, PressTweensTheIntensityAndReleaseTurnsItOff) {
    ExpectTile(1.0f, "before any press");
    Press(0.0f, 0.0f);
    Frames(1, 0.1);
    // Alpha runs from 1 to the pressed intensity 0.5 in 0.2 s, so after 0.1 s it is 0.75.
    ExpectTile(0.75f, "half way into the press");
    Frames(1, 0.1);
    ExpectTile(0.5f, "pressed");
    Release(0.0f, 0.0f);
    Frames(2, 0.1);
    // The release does not return to the alpha of 1 seen before the press; it fades to 0, the
    // released intensity.
    ExpectTile(0.0f, "released");
}

TEST_F(AnimatedButtonTest, DeactivatingMidPressLandsAtOnce) {
    Press(0.0f, 0.0f);
    Frames(1, 0.1);
    // Alpha stands at 0.75 in mid tween. No frame follows, so the button must set the final value
    // itself as it is switched off.
    m_Object->SetActive(false);
    ExpectTile(0.0f, "the released intensity without a tween");
}

TEST_F(AnimatedButtonTest, APressBouncesTheFaceAndItRestsWhenShownAgain) {
    ASSERT_TRUE(m_Face->HasController());
    // The template gives only the animator, so this reference has to be filled in by the button.
    EXPECT_EQ(m_Button->m_AnimatorTransform.Get(), &m_Face->GetObject()) << "taken from the animator";
    EXPECT_EQ(m_Face->CurrentState(0).name, "Idle");
    Press(0.0f, 0.0f);
    Frames(1, 0.1);
    EXPECT_EQ(m_Face->CurrentState(0).name, "Pressed");
    EXPECT_LT(m_Face->GetTransform().LocalScale().x, 0.99f) << "squeezed by the bounce";

    // Hidden half way through the bounce: back at full size, and idle once shown.
    m_Object->SetActive(false);
    // Checked while still hidden, so the scale is restored when the button is switched off and not
    // when it is shown again.
    EXPECT_EQ(m_Face->GetTransform().LocalScale(), glm::vec3(1.0f));
    m_Object->SetActive(true);
    // No frame runs after showing, so the face must already be back in its resting state and not
    // carry on with the bounce.
    EXPECT_EQ(m_Face->CurrentState(0).name, "Idle");
    EXPECT_EQ(m_Face->GetTransform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(AnimatedButtonTest, ADisabledButtonDoesNotBounce) {
    // Disabled before the press, so the same input that starts the bounce in the test above must
    // leave the face idle.
    m_Button->SetIsEnabled(false);
    Press(0.0f, 0.0f);
    Frames(1, 0.1);
    EXPECT_EQ(m_Face->CurrentState(0).name, "Idle");
}

} // namespace
