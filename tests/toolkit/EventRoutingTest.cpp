/*
 * Sends touches and mouse moves through the input queue and checks which handlers the event system
 * calls, and in what order. EventLog components on different objects append to one shared string,
 * so a single comparison covers the whole sequence. Other small handlers act from inside a
 * callback, ending the gesture or destroying objects, to check that routing copes with it.
 */
#include "UITest.h"

#include <vector>

namespace {

// Ends the gesture from inside the drag-start handler, as a view that refuses
// a drag does.
class RefuseDrag : public eng::Component, public tk::EventHandler {
public:
    void OnDragStart() override { tk::EventSystem::CurrentTouch()->m_PressStarted = false; }
};

TEST_F(UITest, TapPressesReleasesAndClicks) {
    std::string log;
    Box("Button", m_RootObject, {0.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("b", log);
    std::string global;
    tk::EventSystem::GlobalClick().Add([&](eng::Object& o) { global += o.Name(); });
    Press(0.0f, 0.0f);
    MoveTo(5.0f, 0.0f); // under the drag threshold
    Release(5.0f, 0.0f);
    EXPECT_EQ(log, "b:press b:release b:click");
    EXPECT_EQ(global, "Button");
}

// Notes the world point the event system gives for each click.
class ClickPoint : public eng::Component, public tk::EventHandler {
public:
    // Read during the callback, while the position still belongs to this click.
    void OnClick() override { m_Points.push_back(tk::EventSystem::LastWorldPosition()); }
    std::vector<glm::vec3> m_Points;
};

TEST_F(UITest, AClickKnowsTheWorldPointItWasMadeAt) {
    // The box spans x from 0 to 200 and y from -50 to 50, so press and release both fall inside it
    // although they are 110 units apart in x.
    auto* clicks = Box("Button", m_RootObject, {100.0f, 0.0f}, 200, 100)->AddComponent<ClickPoint>();
    Press(40.0f, 20.0f);
    Release(150.0f, -30.0f);
    ASSERT_EQ(clicks->m_Points.size(), 1u);
    EXPECT_FLOAT_EQ(clicks->m_Points[0].x, 150.0f) << "where the finger was lifted";
    EXPECT_FLOAT_EQ(clicks->m_Points[0].y, -30.0f);
}

TEST_F(UITest, ReleasingElsewhereIsNoClick) {
    std::string log;
    Box("Button", m_RootObject, {0.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("b", log);
    Press(0.0f, 0.0f);
    eng::Input::Get().QueueTouch(0, Screen(300.0f, 0.0f), eng::TouchPhase::Ended);
    Frames();
    // The release goes to the object that was pressed, even though the finger is no longer over
    // it.
    EXPECT_EQ(log, "b:press b:release");
}

TEST_F(UITest, DragEventsInOrderAndTheDropLandsOnTheLastHit) {
    std::string log;
    Box("Item", m_RootObject, {0.0f, 0.0f}, 50, 50, 5)->AddComponent<EventLog>("item", log);
    Box("Left", m_RootObject, {-200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("left", log);
    Box("Right", m_RootObject, {200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("right", log);
    std::string global;
    tk::EventSystem::GlobalDragStart().Add([&](eng::Object& o) { global += o.Name(); });

    Press(0.0f, 0.0f);
    // x = 30 is past the item's edge at 25, so the move that starts the drag also leaves the item.
    MoveTo(30.0f, 0.0f);
    MoveTo(200.0f, 0.0f);
    MoveTo(-200.0f, 0.0f);
    Release(-200.0f, 0.0f);
    // On each move, out and over come before the drag event. At the end the dragged item hears
    // dragend and release before the surface hears the drop, and it gets no click.
    EXPECT_EQ(log, "item:press item:dragstart item:dragout item:drag right:dragover item:drag "
                   "right:dragout left:dragover item:drag item:dragend item:release left:drop(Item)");
    EXPECT_EQ(global, "Item");
}

TEST_F(UITest, ClearingThePressStartedMarkEndsTheGesture) {
    std::string log;
    eng::Object* item = Box("Item", m_RootObject, {0.0f, 0.0f}, 50, 50, 5);
    // Added before the log, so the mark is already cleared when the log hears the drag start.
    item->AddComponent<RefuseDrag>();
    item->AddComponent<EventLog>("item", log);
    Box("Surface", m_RootObject, {200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("surface", log);
    std::string global;
    tk::EventSystem::GlobalDragStart().Add([&](eng::Object& o) { global += o.Name(); });
    Press(0.0f, 0.0f);
    MoveTo(200.0f, 0.0f);
    MoveTo(210.0f, 0.0f);
    Release(210.0f, 0.0f);
    // The object's other handler still hears the start, but the global listener, later drag events
    // and the surface hear nothing. The pressed object still gets its release.
    EXPECT_EQ(log, "item:press item:dragstart item:release");
    EXPECT_TRUE(global.empty());
}

TEST_F(UITest, TwoFingersRouteOnTheirOwn) {
    std::string log;
    Box("A", m_RootObject, {-200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("a", log);
    Box("B", m_RootObject, {200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("b", log);
    eng::Input::Get().QueueTouch(1, Screen(-200.0f, 0.0f), eng::TouchPhase::Began);
    eng::Input::Get().QueueTouch(2, Screen(200.0f, 0.0f), eng::TouchPhase::Began);
    Frames();
    // The second finger lifts first, so each release has to find its own pressed object and not
    // the latest one.
    eng::Input::Get().QueueTouch(2, Screen(200.0f, 0.0f), eng::TouchPhase::Ended);
    Frames();
    eng::Input::Get().QueueTouch(1, Screen(-200.0f, 0.0f), eng::TouchPhase::Ended);
    Frames();
    EXPECT_EQ(log, "a:press b:press b:release b:click a:release a:click");
}

TEST_F(UITest, AHandlerThatDestroysItsObjectEndsTheRoutingSafely) {
    struct Doomed : eng::Component, tk::EventHandler {
        void OnPress(bool down) override {
            if (down) {
                // This destroys the handler itself, so nothing may touch its members afterwards.
                eng::DestroyNow(&GetObject());
            }
        }
    };
    std::string log;
    eng::Object* o = Box("Doomed", m_RootObject, {0.0f, 0.0f}, 100, 100);
    o->AddComponent<Doomed>();
    o->AddComponent<EventLog>("after", log);
    Press(0.0f, 0.0f);
    // The finger goes on after its pressed object is gone; the move and the release must find no
    // one to call.
    MoveTo(100.0f, 0.0f);
    Release(100.0f, 0.0f);
    EXPECT_TRUE(log.empty());
}

} // namespace

#include <SDL2/SDL.h>

namespace {

void MoveMouse(float x, float y) {
    // The window reports the mouse in window points from the top-left corner.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    // World (0, 0) is the middle of the 720 x 1280 window and y is turned over: (-200, 0) becomes
    // (160, 640).
    e.motion.x = int(360.0f + x);
    e.motion.y = int(1280.0f - (640.0f + y));
    eng::Input::Get().HandleEvent(e, 720, 1280, 720, 1280);
}

TEST_F(UITest, HoverFollowsTheMouseFromObjectToObject) {
    std::string log;
    Box("A", m_RootObject, {-200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("a", log);
    Box("B", m_RootObject, {200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("b", log);
    MoveMouse(-200.0f, 0.0f);
    Frames();
    Frames(); // resting mouse: nothing new
    MoveMouse(200.0f, 0.0f);
    Frames();
    // The gap between the boxes runs from -150 to 150, so B is left without another object being
    // entered.
    MoveMouse(0.0f, 0.0f);
    Frames();
    EXPECT_EQ(log, "a:hover a:unhover b:hover b:unhover");
}

} // namespace

namespace {

TEST_F(UITest, AClickThatTakesTheWholeUIAwayEndsTheFrameSafely) {
    struct Leave : eng::Component, tk::EventHandler {
        // Destroys the topmost parent, and with it the other box and the event system.
        void OnClick() override { eng::DestroyNow(&GetObject().GetTransform().Root().GetObject()); }
    };
    std::string log;
    eng::Object* b = Box("Leave", m_RootObject, {0.0f, 0.0f}, 100, 100);
    b->AddComponent<Leave>();
    Box("Other", m_RootObject, {200.0f, 0.0f}, 100, 100)->AddComponent<EventLog>("other", log);
    eng::Input::Get().QueueTouch(1, Screen(0.0f, 0.0f), eng::TouchPhase::Began);
    eng::Input::Get().QueueTouch(2, Screen(200.0f, 0.0f), eng::TouchPhase::Began);
    Frames();
    // Both fingers lift in the same frame, so the first one's click removes the UI while the
    // second release is still waiting.
    eng::Input::Get().QueueTouch(1, Screen(0.0f, 0.0f), eng::TouchPhase::Ended);
    eng::Input::Get().QueueTouch(2, Screen(200.0f, 0.0f), eng::TouchPhase::Ended);
    Frames();
    // One more frame runs with no event system left.
    Frames();
    EXPECT_EQ(log, "other:press") << "the second finger's release went with the UI";
    EXPECT_EQ(tk::EventSystem::Main(), nullptr);
}

} // namespace
