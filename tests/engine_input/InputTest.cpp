/*
 * Checks how queued events turn into the input state of single frames. Tests queue touches, keys
 * or SDL events and then call BeginFrame, which applies what may happen in that frame and leaves
 * the rest for later ones; the queries read the state until the next call. A clipboard round trip
 * is tested at the end.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Clipboard.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

namespace {

using eng::TouchPhase;

class InputTest : public ::testing::Test {
protected:
    // All tests use the same Input object, so it is cleared on both sides of each test.
    void SetUp() override { m_Input.Reset(); }
    void TearDown() override { m_Input.Reset(); }

    // The phase of finger 0 on each of `frames` frames ("-" when absent).
    std::string Phases(int frames) {
        std::string out;
        for (int i = 0; i < frames; ++i) {
            // Each round consumes a frame, so calling this moves the input forward and does more
            // than look at it.
            m_Input.BeginFrame();
            const eng::Touch* t = m_Input.FindTouch(0);
            out += t == nullptr ? '-' : "BMSEC"[static_cast<int>(t->m_Phase)];
        }
        return out;
    }
    eng::Input& m_Input = eng::Input::Get();
};

TEST_F(InputTest, QueuedTouchesBecomeOneChangePerFrame) {
    struct Event {
        TouchPhase phase;
        float x;
    };
    const struct {
        const char* what;
        std::vector<Event> events;
        const char* phases;
    } cases[] = {
        {"tap inside one frame", {{TouchPhase::Began, 1}, {TouchPhase::Ended, 1}}, "BE--"},
        {"moves merge into one frame",
         {{TouchPhase::Began, 1}, {TouchPhase::Moved, 2}, {TouchPhase::Moved, 3}, {TouchPhase::Ended, 3}},
         "BME-"},
        {"move and release of an unknown finger are dropped",
         {{TouchPhase::Moved, 2}, {TouchPhase::Ended, 2}},
         "----"},
        {"cancel ends the touch", {{TouchPhase::Began, 1}, {TouchPhase::Canceled, 1}}, "BC--"},
        {"held finger turns stationary", {{TouchPhase::Began, 1}}, "BSSS"},
    };
    for (const auto& c : cases) {
        // The cases share one input, and a finger still held from the case before would change the
        // phases of the next.
        m_Input.Reset();
        for (const auto& e : c.events) {
            // All events are queued before the first frame. A release after a press waits for the
            // next frame, so even the quickest tap shows as "BE" and its press is not lost.
            m_Input.QueueTouch(0, {e.x, 0}, e.phase);
        }
        EXPECT_EQ(Phases(4), c.phases) << c.what;
    }
}

TEST_F(InputTest, MovesCarryTheirDeltaAndTwoFingersAreIndependent) {
    m_Input.QueueTouch(0, {10, 10}, TouchPhase::Began);
    m_Input.QueueTouch(1, {50, 50}, TouchPhase::Began);
    m_Input.BeginFrame();
    EXPECT_EQ(m_Input.TouchCount(), 2);
    m_Input.QueueTouch(0, {12, 10}, TouchPhase::Moved);
    m_Input.QueueTouch(0, {15, 14}, TouchPhase::Moved);
    m_Input.QueueTouch(1, {50, 50}, TouchPhase::Ended);
    m_Input.BeginFrame();
    ASSERT_NE(m_Input.FindTouch(0), nullptr);
    // The two moves merge, and the delta runs from the last frame's position to the final one:
    // from 10,10 to 15,14 is 5,4. The last event alone would give 3,4.
    EXPECT_EQ(m_Input.FindTouch(0)->m_DeltaPosition, glm::vec2(5, 4));
    // A lifted finger can still be found on the frame it ends and is gone on the next.
    EXPECT_EQ(m_Input.FindTouch(1)->m_Phase, TouchPhase::Ended);
    m_Input.BeginFrame();
    EXPECT_EQ(m_Input.FindTouch(0)->m_DeltaPosition, glm::vec2(0, 0));
    EXPECT_EQ(m_Input.FindTouch(1), nullptr);
}

TEST_F(InputTest, KeysAreDownHeldAndUpOnTheirOwnFramesAndEscapeIsBack) {
    m_Input.QueueKey("Escape", true);
    // The release is queued along with the press but has to wait a frame, or the key would never
    // be seen as down.
    m_Input.QueueKey("Escape", false);
    m_Input.QueueKey("A", true);
    m_Input.BeginFrame();
    EXPECT_TRUE(m_Input.BackKeyDown());
    EXPECT_TRUE(m_Input.GetKeyDown("back"));
    // Key names are matched without regard to case, and the key queued as "Escape" answers to
    // "back" as well.
    EXPECT_TRUE(m_Input.GetKey("escape"));
    EXPECT_FALSE(m_Input.GetKeyDown("a")) << "waits behind the back key's release";
    m_Input.BeginFrame();
    EXPECT_TRUE(m_Input.BackKeyUp());
    EXPECT_FALSE(m_Input.BackKeyDown());
    EXPECT_TRUE(m_Input.GetKeyDown("a"));
    m_Input.BeginFrame();
    EXPECT_FALSE(m_Input.BackKeyUp());
    EXPECT_TRUE(m_Input.GetKey("a"));
    EXPECT_FALSE(m_Input.GetKeyDown("a"));
}

TEST_F(InputTest, WindowEventsBecomeTouchesInDrawablePixelsFromTheBottom) {
    // A 360 x 640 window drawn at 720 x 1280 pixels.
    auto handle = [&](SDL_Event e) { m_Input.HandleEvent(e, 360, 640, 720, 1280); };
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 100;
    down.button.y = 40;
    handle(down);
    SDL_Event fromTouch = down;
    // SDL marks mouse events it makes from touches with this id. They have to be dropped, or one
    // finger would count twice.
    fromTouch.button.which = SDL_TOUCH_MOUSEID;
    handle(fromTouch);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 777;
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse, which
    // comes in window units.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    handle(finger);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    handle(key);
    m_Input.BeginFrame();

    ASSERT_EQ(m_Input.TouchCount(), 2) << "the mouse copy of a finger is not a second touch";
    const eng::Touch* mouse = m_Input.FindTouch(eng::Input::kMouseFinger);
    ASSERT_NE(mouse, nullptr);
    // The drawable is twice the window size, so 100,40 becomes 200,80 from the top, and y is then
    // counted from the bottom.
    EXPECT_EQ(mouse->m_Position, glm::vec2(200, 1280 - 80));
    // The device's finger id 777 is not passed on; the touch is found under the small number 1.
    const eng::Touch* touch = m_Input.FindTouch(1);
    ASSERT_NE(touch, nullptr);
    // Half of 720 is 360. A quarter of 1280 is 320 from the top, which is 960 from the bottom.
    EXPECT_EQ(touch->m_Position, glm::vec2(360, 960));
    EXPECT_TRUE(m_Input.BackKeyDown());
}

TEST(Clipboard, CopiedTextPastesBackHeadless) {
    // Hangul in the text makes sure that characters beyond ASCII survive the round trip.
    eng::Clipboard::SetText("코드 ABC-123");
    EXPECT_EQ(eng::Clipboard::GetText(), "코드 ABC-123");
}

} // namespace
