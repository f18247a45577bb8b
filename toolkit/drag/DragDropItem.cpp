/*
 * Runs a drag from press to release. A press records the touch and a hold deadline; then either
 * the drag-start event or, for press and hold, Update calls StartDragging. BeginDragState turns
 * off the hit area and moves the item under the drag root, OnDrag moves it, and StopDragging hands
 * it to OnDragDropRelease, which finds its new parent. Items that clone on drag pass the touch to
 * a copy, which is destroyed on release. The other events are checked against the recorded touch,
 * so a second finger can't steer the drag.
 */
#include "toolkit/drag/DragDropItem.h"

#include "engine/core/Object.h"
#include "engine/io/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/task/Waits.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Instantiate.h"
#include "engine/time/Time.h"
#include "toolkit/core/Root.h"
#include "toolkit/drag/DragDropContainer.h"
#include "toolkit/drag/DragDropRoot.h"
#include "toolkit/input/EventSystem.h"
#include "toolkit/layout/DragScrollView.h"
#include "toolkit/layout/Grid.h"
#include "toolkit/layout/Table.h"
#include "toolkit/widgets/Button.h"

#include <algorithm>

namespace tk {
namespace {

// Holds plain pointers. BeginDragState adds an item, EndDragState removes it, and OnDestroy
// removes it as well in case an override of EndDragState did not.
std::vector<DragDropItem*>& DraggedList() {
    static std::vector<DragDropItem*> dragged;
    return dragged;
}

// The grid or table that laid the item out, asked to close the gap or make room.
void RepositionLayout(eng::Object* parent) {
    if (parent == nullptr) {
        return;
    }
    if (Grid* grid = parent->GetComponentInParent<Grid>(); grid != nullptr) {
        grid->RequestReposition();
    }
    if (Table* table = parent->GetComponentInParent<Table>(); table != nullptr) {
        table->RequestReposition();
    }
}

void ZeroZ(eng::Transform& t) {
    glm::vec3 p = t.LocalPosition();
    p.z = 0.0f;
    t.SetLocalPosition(p);
}

} // namespace

void DragDropItem::Describe(eng::Fields& fields) {
    fields("restriction", m_Restriction);
    fields("cloneOnDrag", m_CloneOnDrag);
    fields("pressAndHoldDelay", m_PressAndHoldDelay);
    fields("interactable", m_Interactable);
}

const std::vector<DragDropItem*>& DragDropItem::Dragged() {
    return DraggedList();
}

// Returns a reference, so assigning to the result replaces the factory for all items. An empty
// factory is allowed: StartDragging then treats the copy as failed.
DragDropItem::CloneFactory& DragDropItem::Cloner() {
    static CloneFactory factory = [](eng::Object& original, eng::Object* parent) {
        return eng::Clone(original, parent);
    };
    return factory;
}

void DragDropItem::Awake() {
    m_Collider = eng::Ref<eng::BoxCollider>(GetComponent<eng::BoxCollider>());
}

void DragDropItem::Start() {
    CacheParts();
}

void DragDropItem::CacheParts() {
    // StartDragging calls this on a new clone too, because BeginDragState needs these references
    // and the clone's Start may not have run yet.
    if (!m_Collider) {
        m_Collider = eng::Ref<eng::BoxCollider>(GetComponent<eng::BoxCollider>());
    }
    m_Button = eng::Ref<Button>(GetComponent<Button>());
    m_DragScrollView = eng::Ref<DragScrollView>(GetComponent<DragScrollView>());
}

void DragDropItem::OnDisable() {
    if (!m_Dragging) {
        return;
    }
    if (GetObject().IsDestroying()) {
        // Going away with the scene: nothing to put back.
        m_Dragging = false;
        EndDragState();
        return;
    }
    // With no surface the item goes back to its old parent, and a clone is destroyed.
    StopDragging(nullptr);
}

void DragDropItem::OnDestroy() {
    std::erase(DraggedList(), this);
}

bool DragDropItem::IsOwnTouch(const TouchState* touch) const {
    // An m_Touch of -1 means that no touch is held, so negative ids never match.
    return touch != nullptr && touch->m_Id == m_Touch && m_Touch >= 0;
}

void DragDropItem::OnPressEvent(bool down) {
    if (!m_Interactable) {
        return;
    }
    const TouchState* touch = EventSystem::CurrentTouch();
    if (down) {
        // While the item is pressed, another finger takes over neither the touch id nor the
        // deadline.
        if (!m_Pressed && touch != nullptr) {
            m_Touch = touch->m_Id;
            // Real time is used: pressed at 10.0 s with a delay of 1, the drag may start in the
            // first Update after 11.0 s.
            m_HoldDeadline = eng::Time::RealtimeSinceStartup() + double(m_PressAndHoldDelay);
            m_Pressed = true;
        }
        m_PressPosition = GetTransform().Position();
        return;
    }
    if (!IsOwnTouch(touch)) {
        return;
    }
    m_Pressed = false;
    // A hold drag whose finger never moved far enough hears no drag end; the
    // release ends it.
    if (m_Dragging) {
        StopDragging(touch->m_Current.Get());
    }
    // Cleared only after the drag has ended; a drag-end event that arrives later no longer matches
    // and is ignored.
    m_Touch = -1;
}

void DragDropItem::Update() {
    if (m_Restriction != DragRestriction::PressAndHold || !m_Pressed) {
        return;
    }
    // This measures the item's own movement, not the finger's, so a list that scrolls under the
    // finger cancels the hold. With the default threshold of 0 any movement does.
    if (glm::length(GetTransform().Position() - m_PressPosition) <= m_HoldMoveThreshold) {
        if (!m_Dragging && m_HoldDeadline < eng::Time::RealtimeSinceStartup()) {
            StartDragging();
        }
    } else {
        // Only the hold is given up. m_Touch stays, so the release is still recognised, also when
        // the drag itself moved the item.
        m_Pressed = false;
    }
}

void DragDropItem::OnDragDropStart() {
    if (!m_Interactable || !IsActiveAndEnabled()) {
        return;
    }
    const TouchState* touch = EventSystem::CurrentTouch();
    if (!IsOwnTouch(touch)) {
        return;
    }
    // A total movement of (30, -10) becomes (30, 10): Horizontal lets it start a drag and Vertical
    // refuses. Equal amounts pass both.
    const glm::vec2 d = glm::abs(touch->m_TotalDelta);
    switch (m_Restriction) {
    case DragRestriction::Horizontal:
        if (d.x < d.y) {
            return;
        }
        break;
    case DragRestriction::Vertical:
        if (d.x > d.y) {
            return;
        }
        break;
    case DragRestriction::PressAndHold:
        // Moving never starts such a drag; only the deadline in Update does.
        return;
    default:
        break;
    }
    StartDragging();
}

void DragDropItem::StartDragging() {
    if (!m_Interactable || m_Dragging) {
        return;
    }
    if (!m_CloneOnDrag) {
        // Set before the hook runs, so that overrides of BeginDragState already see IsDragging as
        // true.
        m_Dragging = true;
        BeginDragState();
        return;
    }
    m_Pressed = false;
    eng::Object* parent = GetObject().Parent();
    eng::Object* clone = Cloner() ? Cloner()(GetObject(), parent) : nullptr;
    DragDropItem* item = clone != nullptr ? clone->GetComponent<DragDropItem>() : nullptr;
    // Covers both a factory that returned nothing and a copy without this component; the latter is
    // destroyed so that it doesn't stay in the scene.
    if (item == nullptr) {
        eng::Log::Warning("a drag-and-drop item that clones on drag could not be copied");
        if (clone != nullptr) {
            eng::Destroy(clone);
        }
        return;
    }
    const eng::Transform& own = GetTransform();
    clone->GetTransform().SetLocalPosition(own.LocalPosition());
    clone->GetTransform().SetLocalRotation(own.LocalRotation());
    clone->GetTransform().SetLocalScale(own.LocalScale());
    // The clone never saw the press and doesn't pass through StartDragging, so its touch and flags
    // are set by hand. Without the touch id, OnDrag and the release would ignore the finger.
    item->m_Touch = m_Touch;
    item->m_Pressed = true;
    item->m_Dragging = true;
    item->CacheParts();
    // OnClone runs while the clone still lies beside the original; BeginDragState then moves it
    // under the drag root.
    item->OnClone(GetObject());
    item->BeginDragState();
    // The clone takes over the gesture; the original is let go.
    if (TouchState* touch = EventSystem::FindTouch(m_Touch); touch != nullptr) {
        touch->m_Dragged = eng::Ref<eng::Object>(clone);
    }
    // Cleared before the notices below, so the original's own OnPressEvent finds no touch and
    // returns, while other handlers on the object still hear the release.
    m_Touch = -1;
    EventSystem::Notify(&GetObject(), [](EventHandler& h) { h.OnPress(false); });
    EventSystem::Notify(&GetObject(), [](EventHandler& h) { h.OnHover(false); });
}

void DragDropItem::OnDrag(const glm::vec2& delta) {
    if (!m_Interactable || !m_Dragging || !IsActiveAndEnabled() || !IsOwnTouch(EventSystem::CurrentTouch())) {
        return;
    }
    const Root* root = GetComponentInParent<Root>();
    if (root == nullptr) {
        root = Root::First();
    }
    // Converts screen pixels to the root's units: 10 pixels at an adjustment of 1.5 move the item
    // by 15.
    OnDragDropMove(delta * (root != nullptr ? root->PixelSizeAdjustment() : 1.0f));
}

void DragDropItem::OnDragEndEvent() {
    if (!m_Interactable || !IsActiveAndEnabled()) {
        return;
    }
    const TouchState* touch = EventSystem::CurrentTouch();
    if (IsOwnTouch(touch)) {
        StopDragging(touch->m_Current.Get());
    }
}

void DragDropItem::StopDragging(eng::Object* surface) {
    // Both the press release and the drag end may call this. The flag falls before the hook runs,
    // so the release is handled once, even if the hook disables the item.
    if (m_Dragging) {
        m_Dragging = false;
        OnDragDropRelease(surface);
    }
}

void DragDropItem::BeginDragState() {
    DraggedList().push_back(this);
    // Only one of the two is switched off, the button if there is one. OnDragDropRelease makes the
    // same choice to switch it on again.
    if (Button* button = m_Button.Get(); button != nullptr) {
        button->SetIsEnabled(false);
    } else if (eng::BoxCollider* box = m_Collider.Get(); box != nullptr) {
        box->SetEnabled(false);
    }
    if (DragScrollView* scroll = m_DragScrollView.Get(); scroll != nullptr) {
        scroll->SetEnabled(false);
    }
    eng::Transform& t = GetTransform();
    eng::Object* parent = GetObject().Parent();
    // Remembered before the move, as the return on release depends on it.
    m_ParentOld = eng::Ref<eng::Object>(parent);
    if (DragDropRoot* root = DragDropRoot::Current(); root != nullptr) {
        t.SetParent(&root->GetTransform(), true);
        ZeroZ(t);
    }
    // Asked after the move, so the old layout can close the gap. Without a drag root the item is
    // still its child.
    RepositionLayout(parent);
}

void DragDropItem::OnDragDropMove(const glm::vec2& delta) {
    eng::Transform& t = GetTransform();
    if (t.Parent() != nullptr) {
        t.SetLocalPosition(t.LocalPosition() + glm::vec3(delta, 0.0f));
    }
}

void DragDropItem::OnDragDropRelease(eng::Object* surface) {
    // A clone has no place to go back to, so nothing is restored. It leaves the dragged list
    // before it is destroyed.
    if (m_CloneOnDrag) {
        EndDragState();
        DestroySelf();
        return;
    }
    if (Button* button = m_Button.Get(); button != nullptr) {
        button->SetIsEnabled(true);
    } else if (eng::BoxCollider* box = m_Collider.Get(); box != nullptr) {
        box->SetEnabled(true);
    }
    eng::Transform& t = GetTransform();
    // The container above the surface wins, then the old parent. If neither exists, the item stays
    // where the drag left it.
    const DragDropContainer* container =
        surface != nullptr ? surface->GetComponentInParent<DragDropContainer>() : nullptr;
    if (container != nullptr) {
        t.SetParent(&container->Target().GetTransform(), true);
        ZeroZ(t);
    } else if (eng::Object* old = m_ParentOld.Get(); old != nullptr) {
        t.SetParent(&old->GetTransform(), true);
    }
    RepositionLayout(GetObject().Parent());
    if (m_DragScrollView && GetObject().ActiveInHierarchy()) {
        StartTask(EnableDragScrollViewSoon());
    }
    EndDragState();
}

eng::Task DragDropItem::EnableDragScrollViewSoon() {
    // Not in this frame: the release that ended the drag must not reach the list.
    co_await eng::RealSeconds(0.001);
    // Read again after the wait, since the scroll component may have gone meanwhile.
    if (DragScrollView* scroll = m_DragScrollView.Get(); scroll != nullptr) {
        scroll->SetEnabled(true);
    }
}

void DragDropItem::DestroySelf() {
    eng::Destroy(&GetObject());
}

void DragDropItem::EndDragState() {
    std::erase(DraggedList(), this);
}

} // namespace tk
