/*
 * Drags items with queued touches and checks the order of their hooks, where they are parented,
 * cloning, press-and-hold and the handover with a scrolling list. LoggedItem writes each hook it
 * notes into the fixture's one string, so an original and its clone appear in a single sequence
 * that tests compare whole. A full drag reads start, dragging, begin, release, end, with the clone
 * step before begin. Items being dragged are also listed in the static Dragged().
 */
#include "UITest.h"

#include "toolkit/drag/DragDropContainer.h"
#include "toolkit/drag/DragDropItem.h"
#include "toolkit/drag/DragDropRoot.h"
#include "toolkit/layout/DragScrollView.h"
#include "toolkit/layout/ScrollView.h"

namespace {

// Notes every hook into a log, then does what the toolkit's item does.
class LoggedItem : public tk::DragDropItem {
public:
    // The log is borrowed and must outlive the item; without one, Note writes nothing.
    explicit LoggedItem(std::string* log = nullptr) : m_Log(log) {}

    void OnDragDropStart() override {
        // Noted before the base call, so that this hook stands ahead of any others the base calls
        // in turn.
        Note("start");
        DragDropItem::OnDragDropStart();
    }
    void StartDragging() override {
        Note("dragging");
        DragDropItem::StartDragging();
    }
    // Receives the object that was copied, so the log shows the original's name and not the
    // copy's.
    void OnClone(eng::Object& original) override { Note("clone-of-" + original.Name()); }
    void BeginDragState() override {
        Note("begin");
        DragDropItem::BeginDragState();
    }
    void OnDragDropMove(const glm::vec2& delta) override {
        // Moves are summed instead of logged, which keeps the log independent of how many frames a
        // drag takes.
        m_Moved += delta;
        DragDropItem::OnDragDropMove(delta);
    }
    void OnDragDropRelease(eng::Object* surface) override {
        // A null surface means the finger was over nothing that takes a drop, and shows as
        // release().
        Note("release(" + (surface ? surface->Name() : std::string()) + ")");
        DragDropItem::OnDragDropRelease(surface);
    }
    void EndDragState() override {
        Note("end");
        DragDropItem::EndDragState();
    }

    std::string* m_Log;
    glm::vec2 m_Moved{0.0f};

private:
    void Note(const std::string& what) {
        if (m_Log == nullptr) {
            return;
        }
        if (!m_Log->empty()) {
            *m_Log += ' ';
        }
        *m_Log += what;
    }
};

class DragDropTest : public UITest {
protected:
    LoggedItem* Item(eng::Object* parent, glm::vec2 at, tk::DragRestriction restriction) {
        eng::Object* o = Box("Item", parent, at, 50, 50, 10);
        LoggedItem* item = o->AddComponent<LoggedItem>(&m_Log);
        item->m_Restriction = restriction;
        return item;
    }
    std::string m_Log;
};

// One finger movement from the item's centre and whether it should start a drag under the given
// restriction.
struct RestrictionCase {
    tk::DragRestriction m_Restriction;
    glm::vec2 m_Move;
    bool m_Drags;
};

class Restrictions : public DragDropTest, public ::testing::WithParamInterface<RestrictionCase> {};

TEST_P(Restrictions, DragStartsOnlyInTheAllowedDirection) {
    const RestrictionCase& c = GetParam();
    LoggedItem* item = Item(m_RootObject, {0.0f, 0.0f}, c.m_Restriction);
    Frames();
    Press(0.0f, 0.0f);
    MoveTo(c.m_Move.x, c.m_Move.y);
    EXPECT_EQ(item->IsDragging(), c.m_Drags);
    Release(c.m_Move.x, c.m_Move.y);
    // A refused direction still gets the start hook, but nothing after it, not even on release.
    EXPECT_EQ(m_Log, c.m_Drags ? "start dragging begin release() end" : "start");
    EXPECT_FALSE(item->IsDragging());
}

using R = tk::DragRestriction;
// The restricted cases move 40 units along one axis and 10 along the other, so the longer axis
// decides: (40, 10) passes as horizontal and (10, 40) does not. Press-and-hold refuses a finger
// that moves off at once.
INSTANTIATE_TEST_SUITE_P(Cases, Restrictions,
                         ::testing::Values(RestrictionCase{R::None, {0.0f, 40.0f}, true},
                                           RestrictionCase{R::Horizontal, {40.0f, 10.0f}, true},
                                           RestrictionCase{R::Horizontal, {10.0f, 40.0f}, false},
                                           RestrictionCase{R::Vertical, {10.0f, 40.0f}, true},
                                           RestrictionCase{R::Vertical, {40.0f, 10.0f}, false},
                                           RestrictionCase{R::PressAndHold, {40.0f, 0.0f}, false}),
                         [](const ::testing::TestParamInfo<RestrictionCase>& info) {
                             return "Case" + std::to_string(info.index);
                         });

TEST_F(DragDropTest, ReleaseOverASurfaceMovesTheItemUnderIt) {
    eng::Object* list = eng::Object::Create("List", m_RootObject);
    LoggedItem* item = Item(list, {0.0f, 0.0f}, R::None);
    eng::Object* slot = Box("Slot", m_RootObject, {200.0f, 0.0f}, 100, 100);
    tk::DragDropContainer* container = slot->AddComponent<tk::DragDropContainer>();
    eng::Object* target = eng::Object::Create("Contents", slot);
    // The container sends dropped items to Contents, so the parent after a drop differs from the
    // surface that was hit.
    container->m_ReparentTarget = eng::Ref<eng::Object>(target);
    eng::Object* dragRoot = eng::Object::Create("DragRoot", m_RootObject);
    dragRoot->AddComponent<tk::DragDropRoot>();
    Frames();

    Press(0.0f, 0.0f);
    MoveTo(100.0f, 0.0f);
    EXPECT_EQ(item->GetObject().Parent(), dragRoot);
    // With its collider off, the item under the finger doesn't hide the slot beneath it from the
    // hit test.
    EXPECT_FALSE(item->GetComponent<eng::BoxCollider>()->Enabled());
    EXPECT_EQ(tk::DragDropItem::Dragged().size(), 1u);
    MoveTo(200.0f, 10.0f);
    Release(200.0f, 10.0f);
    EXPECT_EQ(item->GetObject().Parent(), target);
    EXPECT_TRUE(item->GetComponent<eng::BoxCollider>()->Enabled());
    EXPECT_TRUE(tk::DragDropItem::Dragged().empty());
    EXPECT_NEAR(item->GetTransform().Position().x, 200.0f, 1e-3);
    EXPECT_EQ(m_Log, "start dragging begin release(Slot) end");

    // Over no surface it goes back where it came from, staying where it was let go.
    m_Log.clear();
    Press(200.0f, 10.0f);
    MoveTo(-300.0f, 10.0f);
    Release(-300.0f, 10.0f);
    // The second drag began under Contents, so that is the parent it returns to, not the List it
    // was first created in.
    EXPECT_EQ(item->GetObject().Parent(), target);
    EXPECT_EQ(m_Log, "start dragging begin release() end");
}

TEST_F(DragDropTest, DragDeltaIsScaledByThePixelSizeAdjustment) {
    eng::Screen::SetSize(1080, 2340); // 2/3 of a content unit per pixel
    LoggedItem* item = Item(m_RootObject, {0.0f, 0.0f}, R::None);
    Frames();
    // The middle of the 1080 x 2340 screen, in pixels, which is where the item lies.
    const glm::vec2 centre(540.0f, 1170.0f);
    eng::Input::Get().QueueTouch(0, centre, eng::TouchPhase::Began);
    Frames();
    eng::Input::Get().QueueTouch(0, centre + glm::vec2(30.0f, 0.0f), eng::TouchPhase::Moved);
    Frames();
    eng::Input::Get().QueueTouch(0, centre + glm::vec2(60.0f, 0.0f), eng::TouchPhase::Moved);
    Frames();
    // 60 pixels times 2/3 are 40 units. The first 30 pixels, which start the drag, count too;
    // without them the sum would be 20.
    EXPECT_NEAR(item->m_Moved.x, 40.0f, 1e-3);
}

TEST_F(DragDropTest, PressAndHoldStartsOnTheFirstFrameAfterTheDelay) {
    LoggedItem* item = Item(m_RootObject, {0.0f, 0.0f}, R::PressAndHold);
    item->m_PressAndHoldDelay = 0.5f;
    Frames();
    Press(0.0f, 0.0f);
    Frames(30, 1.0 / 60.0); // exactly the delay: not yet
    EXPECT_FALSE(item->IsDragging());
    // The 31st frame takes the held time past 0.5 seconds.
    Frames(1, 1.0 / 60.0);
    EXPECT_TRUE(item->IsDragging());
    // There is no start entry: the hold begins the drag by itself, without a drag gesture from the
    // finger.
    EXPECT_EQ(m_Log, "dragging begin");
    // Let go without moving: the release ends the drag.
    Release(0.0f, 0.0f);
    EXPECT_FALSE(item->IsDragging());
    EXPECT_EQ(m_Log, "dragging begin release() end");
}

TEST_F(DragDropTest, PressAndHoldIsCancelledWhenTheItemMovesUnderTheFinger) {
    eng::Object* list = eng::Object::Create("List", m_RootObject);
    LoggedItem* item = Item(list, {0.0f, 0.0f}, R::PressAndHold);
    item->m_PressAndHoldDelay = 0.5f;
    Frames();
    Press(0.0f, 0.0f);
    Frames(10);
    // The finger rests, but the item's world position changes with its parent, and that cancels
    // the hold.
    list->GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f}); // the list scrolls one unit
    Frames(60);
    EXPECT_FALSE(item->IsDragging());
    // Returning to the old place must not arm the hold again during the same press.
    list->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f}); // back: still cancelled
    Frames(60);
    EXPECT_FALSE(item->IsDragging());
    Release(0.0f, 0.0f);
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(DragDropTest, ACloneIsDraggedAndDestroysItselfOnRelease) {
    // The factory is static and shared by every item, so the test keeps the old one and puts it
    // back at the end.
    const tk::DragDropItem::CloneFactory saved = tk::DragDropItem::Cloner();
    tk::DragDropItem::Cloner() = [this](eng::Object& original, eng::Object* parent) {
        eng::Object* copy = Box("Copy", parent, {0.0f, 0.0f}, 50, 50, 10);
        LoggedItem* item = copy->AddComponent<LoggedItem>(&m_Log);
        // The copy carries the flag as well, yet its drag must not clone again: the log below
        // holds a single clone entry.
        item->m_CloneOnDrag = true;
        (void)original;
        return copy;
    };
    LoggedItem* item = Item(m_RootObject, {0.0f, 0.0f}, R::None);
    item->m_CloneOnDrag = true;
    eng::Object* slot = Box("Slot", m_RootObject, {200.0f, 0.0f}, 100, 100);
    std::string drops;
    slot->AddComponent<EventLog>("slot", drops);
    Frames();

    Press(0.0f, 0.0f);
    MoveTo(100.0f, 0.0f);
    eng::Object* copy = eng::Object::Find("Copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(item->IsDragging());
    EXPECT_TRUE(copy->GetComponent<LoggedItem>()->IsDragging());
    MoveTo(200.0f, 0.0f);
    // The copy follows the finger while the original stays at the origin.
    EXPECT_NEAR(copy->GetTransform().Position().x, 200.0f, 1e-3);
    EXPECT_NEAR(item->GetTransform().Position().x, 0.0f, 1e-3);
    // A raw pointer can't show that its object is gone, whereas the Ref turns false once the copy
    // is destroyed.
    eng::Ref<eng::Object> copyRef(copy);
    Release(200.0f, 0.0f);
    // The first two entries come from the original, before the copy exists.
    EXPECT_EQ(m_Log, "start dragging clone-of-Item begin release(Slot) end");
    EXPECT_NE(drops.find("slot:drop(Copy)"), std::string::npos) << drops;
    EXPECT_FALSE(copyRef);
    tk::DragDropItem::Cloner() = saved;
}

TEST_F(DragDropTest, WithoutACloneFactoryNothingIsDragged) {
    const tk::DragDropItem::CloneFactory saved = tk::DragDropItem::Cloner();
    // An item that should clone but has no factory must not be dragged in the copy's place.
    tk::DragDropItem::Cloner() = nullptr;
    LoggedItem* item = Item(m_RootObject, {0.0f, 0.0f}, R::None);
    item->m_CloneOnDrag = true;
    Frames();
    Press(0.0f, 0.0f);
    MoveTo(100.0f, 0.0f);
    Release(100.0f, 0.0f);
    EXPECT_FALSE(item->IsDragging());
    EXPECT_TRUE(tk::DragDropItem::Dragged().empty());
    tk::DragDropItem::Cloner() = saved;
}

// Leaves the factory alone and uses the toolkit's plain item, so this covers the built-in way of
// copying.
TEST_F(DragDropTest, TheDefaultCloneIsACopyOfTheLiveItem) {
    eng::Object* o = Box("Card", m_RootObject, {0.0f, 0.0f}, 50, 50, 10);
    tk::DragDropItem* item = o->AddComponent<tk::DragDropItem>();
    item->m_CloneOnDrag = true;
    Frames();
    Press(0.0f, 0.0f);
    MoveTo(100.0f, 0.0f);
    ASSERT_EQ(tk::DragDropItem::Dragged().size(), 1u);
    tk::DragDropItem* copy = tk::DragDropItem::Dragged().front();
    EXPECT_NE(copy, item);
    EXPECT_EQ(copy->GetComponent<tk::Widget>()->Width(), 50);
    EXPECT_NEAR(copy->GetTransform().Position().x, 100.0f, 1e-3);
    Release(100.0f, 0.0f);
    Frames();
    EXPECT_TRUE(tk::DragDropItem::Dragged().empty());
    // A copy left behind under the root would make this 3.
    EXPECT_EQ(m_RootObject->GetTransform().ChildCount(), 2u) << "camera and the original remain";
}

TEST_F(DragDropTest, TheListScrollsAgainOnlyAfterTheRelease) {
    eng::Object* listObject = PanelObject("List", m_RootObject, 1);
    listObject->AddComponent<tk::ScrollView>();
    LoggedItem* item = Item(listObject, {0.0f, 0.0f}, R::None);
    tk::DragScrollView* drag = item->GetObject().AddComponent<tk::DragScrollView>();
    Frames();
    Press(0.0f, 0.0f);
    MoveTo(100.0f, 0.0f);
    EXPECT_FALSE(drag->Enabled());
    Release(100.0f, 0.0f);
    // The release alone does not switch scrolling back on; that happens in the next frame.
    EXPECT_FALSE(drag->Enabled());
    Frames();
    EXPECT_TRUE(drag->Enabled());
}

TEST_F(DragDropTest, DeactivatingADraggedItemPutsItBack) {
    eng::Object* list = eng::Object::Create("List", m_RootObject);
    LoggedItem* item = Item(list, {0.0f, 0.0f}, R::None);
    eng::Object* dragRoot = eng::Object::Create("DragRoot", m_RootObject);
    dragRoot->AddComponent<tk::DragDropRoot>();
    Frames();
    Press(0.0f, 0.0f);
    MoveTo(100.0f, 0.0f);
    // The finger is still down here. The item must leave the drag root and the dragged list within
    // this call, as no frame runs before the checks.
    item->GetObject().SetActive(false);
    EXPECT_EQ(item->GetObject().Parent(), list);
    EXPECT_TRUE(tk::DragDropItem::Dragged().empty());
    // Ends the touch after its item has stopped dragging, which must pass without trouble.
    Release(100.0f, 0.0f);
}

} // namespace
