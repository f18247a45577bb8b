/*
 * Shared ground for the toolkit tests: a fixture that builds a small UI world for each test, and a
 * component that records the events it hears. Input travels through the engine's own queue: the
 * touch helpers convert a world point to a screen pixel, queue the touch and run one frame, so its
 * effects can be checked as soon as they return. Because the engine state is global, it is cleared
 * both before and after a test.
 */
#pragma once

#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/Root.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/core/Widget.h"
#include "toolkit/input/EventHandler.h"
#include "toolkit/input/EventSystem.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>
#include <string>

// A 720 x 1280 screen with a root, its camera and event system at the world
// origin, so screen pixel (360 + x, 640 + y) is world point (x, y).
class UITest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        // Clearing comes first because it resets both the world and the screen; done later, it
        // would undo the size and the objects set up below.
        Clear();
        eng::Screen::SetSize(720, 1280);
        m_RootObject = eng::Object::Create("UI Root");
        m_Root = m_RootObject->AddComponent<tk::Root>();
        m_RootObject->AddComponent<tk::Panel>();
        eng::Object* camera = eng::Object::Create("Camera", m_RootObject);
        m_Camera = camera->AddComponent<tk::UICamera>();
        m_Events = camera->AddComponent<tk::EventSystem>();
    }
    void TearDown() override { Clear(); }

    // Global listeners are dropped here too, since a test's lambdas may capture its local
    // variables by reference and must not be called once it has ended.
    static void Clear() {
        eng::Frame::SetRenderHook(nullptr);
        eng::Input::Get().Reset();
        tk::EventSystem::GlobalClick().Clear();
        tk::EventSystem::GlobalDragStart().Clear();
        eng::World::Get().Reset();
        eng::Screen::Reset();
    }

    // Runs whole engine frames of dt seconds. Input begins its frame before the step, so a touch
    // queued beforehand belongs to the first of them.
    static void Frames(int count = 1, double dt = kFrame) {
        for (int i = 0; i < count; ++i) {
            eng::Input::Get().BeginFrame();
            eng::Frame::Step(dt);
        }
    }
    // The offsets are half of the 720 x 1280 screen, so they must change with the size in SetUp.
    // World point (-50, 0) becomes pixel (310, 640).
    static glm::vec2 Screen(float x, float y) { return {360.0f + x, 640.0f + y}; }
    // Takes one frame of kFrame seconds, which also moves running animations on; a press and
    // release pair takes two.
    static void Press(float x, float y, int finger = 0) {
        eng::Input::Get().QueueTouch(finger, Screen(x, y), eng::TouchPhase::Began);
        Frames();
    }
    static void MoveTo(float x, float y, int finger = 0) {
        eng::Input::Get().QueueTouch(finger, Screen(x, y), eng::TouchPhase::Moved);
        Frames();
    }
    static void Release(float x, float y, int finger = 0) {
        eng::Input::Get().QueueTouch(finger, Screen(x, y), eng::TouchPhase::Ended);
        Frames();
    }

    // A widget with a collider of its own size under `parent`.
    static eng::Object* Box(const std::string& name, eng::Object* parent, glm::vec2 at, int w, int h,
                            int depth = 0) {
        eng::Object* o = eng::Object::Create(name, parent);
        o->GetTransform().SetLocalPosition({at.x, at.y, 0.0f});
        tk::Widget* widget = o->AddComponent<tk::Widget>();
        widget->SetDimensions(w, h);
        widget->SetDepth(depth);
        eng::BoxCollider* box = o->AddComponent<eng::BoxCollider>();
        // The same width and height as the widget, so the area that can be hit matches the one
        // laid out.
        box->SetSize({float(w), float(h), 0.0f});
        box->SetTrigger(true);
        return o;
    }
    static eng::Object* PanelObject(const std::string& name, eng::Object* parent, int depth) {
        eng::Object* o = eng::Object::Create(name, parent);
        o->AddComponent<tk::Panel>()->SetDepth(depth);
        return o;
    }

    // Set in SetUp for the length of one test. The fixture does not delete these objects; they go
    // when Clear resets the world.
    eng::Object* m_RootObject = nullptr;
    tk::Root* m_Root = nullptr;
    tk::UICamera* m_Camera = nullptr;
    tk::EventSystem* m_Events = nullptr;
};

// Writes every event its object hears into a shared log: "name:event".
class EventLog : public eng::Component, public tk::EventHandler {
public:
    // The log is kept by pointer, so the string must outlive this component. Several components
    // can share one string, which then shows the order of events across objects.
    EventLog(std::string name, std::string& log) : m_Name(std::move(name)), m_Log(&log) {}

    void OnPress(bool down) override { Note(down ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnHover(bool over) override { Note(over ? "hover" : "unhover"); }
    void OnDragStart() override { Note("dragstart"); }
    void OnDrag(const glm::vec2&) override { Note("drag"); }
    void OnDragOver(eng::Object*) override { Note("dragover"); }
    void OnDragOut(eng::Object*) override { Note("dragout"); }
    void OnDragEnd() override { Note("dragend"); }
    // Without a dragged object the entry reads "drop()".
    void OnDrop(eng::Object* dragged) override { Note("drop(" + (dragged ? dragged->Name() : "") + ")"); }

private:
    // Puts a space before each entry but the first, so a log reads "A:press A:release" and can be
    // compared as one string.
    void Note(const std::string& event) {
        if (!m_Log->empty()) {
            *m_Log += ' ';
        }
        *m_Log += m_Name + ":" + event;
    }
    std::string m_Name;
    std::string* m_Log;
};
