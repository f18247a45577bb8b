/*
 * Presses a button with queued touches and steps time by hand to check its state, its tint and its
 * click callbacks. The fixture puts one 100 x 100 button at the origin with a tween of 0.2
 * seconds, so two frames of 0.1 seconds finish a colour change. Callbacks are bound either as code
 * or as an object and a method name that the object's component offers.
 */
#include "UITest.h"

#include "engine/templates/Fields.h"
#include "toolkit/widgets/Button.h"

namespace {

const glm::vec4 kWhite{1.0f};
const glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
// The fixture sets no disabled colour, so this has to match the button's own default.
const glm::vec4 kGray{0.68f, 0.68f, 0.68f, 1.0f};

// Offers "OnClickPlay" to templates, as a screen's handler does.
class Clicks : public eng::Component {
public:
    void Describe(eng::Fields& fields) override {
        fields.Method("OnClickPlay", [this] { ++m_Plays; });
    }
    int m_Plays = 0;
};

class ButtonTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        m_Object = Box("Play", m_RootObject, {0.0f, 0.0f}, 100, 100);
        m_Widget = m_Object->GetComponent<tk::Widget>();
        m_Button = m_Object->AddComponent<tk::Button>();
        m_Button->m_Pressed = kRed;
        m_Button->m_Hover = kBlue;
        m_Button->m_Duration = 0.2f;
        Frames();
    }
    // Compares red, green and blue only; alpha is not checked.
    void ExpectColor(const glm::vec4& c) const {
        EXPECT_NEAR(m_Widget->Color().r, c.r, 1e-4);
        EXPECT_NEAR(m_Widget->Color().g, c.g, 1e-4);
        EXPECT_NEAR(m_Widget->Color().b, c.b, 1e-4);
    }

    eng::Object* m_Object = nullptr;
    tk::Widget* m_Widget = nullptr;
    tk::Button* m_Button = nullptr;
};

TEST_F(ButtonTest, ColoursTweenThroughPressAndRelease) {
    Press(0.0f, 0.0f);
    EXPECT_EQ(m_Button->State(), tk::ButtonState::Pressed);
    Frames(1, 0.1); // half the duration
    // Halfway from white to red, green and blue have gone from 1 to 0.5.
    ExpectColor({1.0f, 0.5f, 0.5f, 1.0f});
    Frames(1, 0.1);
    ExpectColor(kRed);

    // Released over the button: hover; released elsewhere: normal.
    Release(0.0f, 0.0f);
    EXPECT_EQ(m_Button->State(), tk::ButtonState::Hover);
    Frames(2, 0.1);
    ExpectColor(kBlue);
    Press(0.0f, 0.0f);
    // The touch ends outside the button without a move before it, so the release point alone must
    // lead to Normal rather than Hover.
    eng::Input::Get().QueueTouch(0, Screen(300.0f, 0.0f), eng::TouchPhase::Ended);
    Frames();
    EXPECT_EQ(m_Button->State(), tk::ButtonState::Normal);
    // Runs 0.3 seconds against a tween of 0.2, so the colour must also stop at its end value.
    Frames(3, 0.1);
    ExpectColor(kWhite);
}

TEST_F(ButtonTest, DraggingOutAndBackOverFollowsThePress) {
    Press(0.0f, 0.0f);
    MoveTo(300.0f, 0.0f);
    EXPECT_EQ(m_Button->State(), tk::ButtonState::Normal);
    MoveTo(0.0f, 0.0f);
    EXPECT_EQ(m_Button->State(), tk::ButtonState::Pressed);
}

TEST_F(ButtonTest, ClickCallsTheMethodBoundByName) {
    eng::Object* screen = eng::Object::Create("Screen");
    Clicks* clicks = screen->AddComponent<Clicks>();
    m_Button->m_OnClick.Add(screen, "OnClickPlay");
    int codeCalls = 0;
    m_Button->m_OnClick.Add([&] {
        ++codeCalls;
        // Current() names the clicked button while its callbacks run, so one handler can serve
        // several buttons.
        EXPECT_EQ(tk::Button::Current(), m_Button);
    });
    Press(0.0f, 0.0f);
    Release(0.0f, 0.0f);
    EXPECT_EQ(clicks->m_Plays, 1);
    EXPECT_EQ(codeCalls, 1);

    // A handler whose object is gone, or a name nobody offers, is skipped.
    m_Button->m_OnClick.Clear();
    m_Button->m_OnClick.Add(m_Object, "NoSuchMethod");
    m_Button->m_OnClick.Add(screen, "OnClickPlay");
    // From here clicks points at a destroyed component, so its count can't be read; the check is
    // that the click below runs through.
    eng::DestroyNow(screen);
    Press(0.0f, 0.0f);
    Release(0.0f, 0.0f);
}

TEST_F(ButtonTest, DisabledButtonShowsItsColourAndIgnoresTouches) {
    eng::Object* screen = eng::Object::Create("Screen");
    Clicks* clicks = screen->AddComponent<Clicks>();
    m_Button->m_OnClick.Add(screen, "OnClickPlay");
    m_Button->SetIsEnabled(false);
    Frames(3, 0.1);
    ExpectColor(kGray);
    Press(0.0f, 0.0f);
    Release(0.0f, 0.0f);
    EXPECT_EQ(clicks->m_Plays, 0);
    EXPECT_EQ(m_Button->State(), tk::ButtonState::Disabled);

    m_Button->SetIsEnabled(true);
    Frames(3, 0.1);
    ExpectColor(kWhite);
    Press(0.0f, 0.0f);
    Release(0.0f, 0.0f);
    EXPECT_EQ(clicks->m_Plays, 1);
}

TEST_F(ButtonTest, DeactivatingResetsToTheDefaultColourAtOnce) {
    Press(0.0f, 0.0f);
    Frames(2, 0.1);
    // No frame runs before the checks, so the reset must happen inside SetActive and not through
    // the tween.
    m_Object->SetActive(false);
    EXPECT_EQ(m_Button->State(), tk::ButtonState::Normal);
    ExpectColor(kWhite);
}

// A derived button can replace how a state is tinted without touching the rest.
class FixedPressButton : public tk::Button {
protected:
    glm::vec4 StateColor(tk::ButtonState state) override {
        // The qualified call reaches the base version; an unqualified one would call this override
        // again without end.
        return state == tk::ButtonState::Pressed ? glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)
                                                 : Button::StateColor(state);
    }
};

// Uses the plain fixture, since ButtonTest would already have a button of its own at the origin.
TEST_F(UITest, ADerivedButtonChangesItsStateColours) {
    eng::Object* o = Box("Derived", m_RootObject, {0.0f, 0.0f}, 100, 100);
    FixedPressButton* b = o->AddComponent<FixedPressButton>();
    // With no duration the colour must be there straight after the press, without a further frame.
    b->m_Duration = 0.0f;
    Frames();
    Press(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(o->GetComponent<tk::Widget>()->Color().g, 1.0f);
    EXPECT_FLOAT_EQ(o->GetComponent<tk::Widget>()->Color().r, 0.0f);
}

} // namespace
