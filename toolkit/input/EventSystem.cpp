/*
 * Turns the frame's touches and the mouse position into handler calls on the objects under them.
 * Update keeps one record per finger and passes it by phase to Begin, Move or End, which look up
 * the object hit and report through Notify. Handlers can reach and edit that same record while
 * they run, so Move reads its flags again after its calls. Queries filter the collider index with
 * Hittable and rank the survivors with Above; they share m_Matrices, which must be cleared when a
 * query starts. A finished record is only marked, and erased once all touches are routed.
 */
#include "toolkit/input/EventSystem.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Input.h"
#include "engine/templates/Fields.h"
#include "toolkit/core/Panel.h"
#include "toolkit/core/UICamera.h"
#include "toolkit/core/Widget.h"
#include "toolkit/input/EventHandler.h"

#include <algorithm>
#include <cmath>

namespace tk {
namespace {

// Enabled systems in the order they were enabled. One that is turned off and on again goes to the
// back, so Main() is the one enabled the longest.
std::vector<EventSystem*>& Systems() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Makes the touch the current one for the length of a scope, and restores
// the one before (handlers may route other events while they run).
class CurrentScope {
public:
    // The initialisers read the slot before the body overwrites it. With nested scopes, the inner
    // one puts back the outer touch and the outermost puts back null.
    CurrentScope(TouchState*& slot, TouchState* touch) : m_Slot(slot), m_Saved(slot) { m_Slot = touch; }
    ~CurrentScope() { m_Slot = m_Saved; }
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

private:
    TouchState*& m_Slot;
    TouchState* m_Saved;
};

// Seen along the view axis only x and y matter: the point goes into the
// collider's space through the inverse of the 2D part of its world matrix.
bool Contains(const eng::BoxCollider& box, const glm::vec3& world, const glm::mat4& toWorld) {
    const glm::mat2 axes{glm::vec2(toWorld[0]), glm::vec2(toWorld[1])};
    // A collider flattened to nothing on x or y has no inverse, so it cannot be hit. A uniform
    // scale of 0.001 gives 1e-6 and still passes.
    if (std::abs(glm::determinant(axes)) < 1e-12f) {
        return false;
    }
    // For a box of width 100 at world x 10 with scale 2, a point at x 100 becomes (100 - 10) / 2 =
    // 45, inside the half width of 50; x 120 becomes 55, outside.
    const glm::vec2 local = glm::inverse(axes) * (glm::vec2(world) - glm::vec2(toWorld[3]));
    const glm::vec2 d = glm::abs(local - glm::vec2(box.Center()));
    // Points on the edge count as inside, and a negative size acts like its positive counterpart.
    return d.x <= std::abs(box.Size().x) * 0.5f && d.y <= std::abs(box.Size().y) * 0.5f;
}

// The widget whose panel and depth rank a collider: the one on its object,
// else the first one below it.
const Widget* OrderWidget(const eng::BoxCollider& box) {
    const Widget* w = box.GetComponent<Widget>();
    return w != nullptr ? w : box.GetComponentInChildren<Widget>();
}

// The parents are searched only when no widget is found. The result may be null, which Hittable
// and Above both handle.
Panel* OrderPanel(const eng::BoxCollider& box) {
    if (const Widget* w = OrderWidget(box); w != nullptr) {
        return const_cast<Widget*>(w)->GetPanel();
    }
    return box.GetComponentInParent<Panel>();
}

} // namespace

void EventSystem::Describe(eng::Fields& fields) {
    fields("dragThreshold", m_DragThreshold);
    fields("useHover", m_UseHover);
}

void EventSystem::OnEnable() {
    // Gestures begun before a pause of the system are forgotten.
    m_Touches.clear();
    Systems().push_back(this);
}

void EventSystem::OnDisable() {
    // The touch records stay: a handler that turns the system off (or takes
    // the whole UI away) may still be running inside one of them.
    std::erase(Systems(), this);
}

EventSystem* EventSystem::Main() {
    return Systems().empty() ? nullptr : Systems().front();
}

EventHook& EventSystem::GlobalClick() {
    static EventHook hook;
    return hook;
}

EventHook& EventSystem::GlobalDragStart() {
    static EventHook hook;
    return hook;
}

// A camera on the system's own object wins over the main one. Callers check the result for null.
UICamera* EventSystem::Camera() const {
    UICamera* own = GetComponent<UICamera>();
    return own != nullptr ? own : UICamera::Main();
}

// The first eight handlers go into the fixed array and later ones into the vector, so index 8 is
// m_More[0].
void EventSystem::HandlerList::Add(eng::Component* handler) {
    if (m_Count < kFixed) {
        m_Fixed[m_Count] = eng::Ref<eng::Component>(handler);
    } else {
        m_More.emplace_back(handler);
    }
    ++m_Count;
}

// Only components that pass the cast are gathered; Notify relies on this when it dereferences the
// same cast without a check.
void EventSystem::CollectHandlers(eng::Object& target, HandlerList& out) {
    for (const auto& c : target.Components()) {
        if (dynamic_cast<EventHandler*>(c.get()) != nullptr && c->IsAlive()) {
            out.Add(c.get());
        }
    }
}

// Goes from the cheap flag and layer tests to the matrix work and the panel lookup. The cached
// matrices must belong to the current query. A collider without a panel skips the panel's
// visibility test.
bool EventSystem::Hittable(eng::BoxCollider& collider, const UICamera& camera, const glm::vec3& world,
                           bool includeTriggers) {
    if (!includeTriggers && collider.IsTrigger()) {
        return false;
    }
    if (!camera.SeesLayer(collider.GetObject().Layer())) {
        return false;
    }
    if (!Contains(collider, world, m_Matrices.Of(collider.GetTransform()))) {
        return false;
    }
    const Panel* panel = OrderPanel(collider);
    return panel == nullptr || panel->IsVisible(world);
}

// Compares panel, then widget depth, then place in the index. A collider with a panel beats one
// without, and the panel drawn later beats the one drawn earlier. A missing widget counts as depth
// 0. Places differ between any two colliders of a query, so the last step leaves no ties: at equal
// depth, place 7 lies above place 3.
bool EventSystem::Above(const Candidate& a, const Candidate& b) {
    const Panel* pa = OrderPanel(*a.m_Collider);
    const Panel* pb = OrderPanel(*b.m_Collider);
    if (pa != pb) {
        if (pa == nullptr || pb == nullptr) {
            return pb == nullptr;
        }
        return Panel::DrawsBefore(*pb, *pa);
    }
    const Widget* wa = OrderWidget(*a.m_Collider);
    const Widget* wb = OrderWidget(*b.m_Collider);
    const int da = wa != nullptr ? wa->Depth() : 0;
    const int db = wb != nullptr ? wb->Depth() : 0;
    if (da != db) {
        return da > db;
    }
    return a.m_Order > b.m_Order;
}

std::size_t EventSystem::Raycast(const glm::vec2& screen, std::span<RaycastHit> out, bool includeTriggers) {
    const UICamera* camera = Camera();
    if (camera == nullptr || out.empty()) {
        return 0;
    }
    const glm::vec3 world = camera->ScreenToWorld(screen);
    m_Matrices.Clear();
    m_Scratch.clear();
    const auto& colliders = eng::BoxCollider::All();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        if (Hittable(*colliders[i], *camera, world, includeTriggers)) {
            m_Scratch.push_back({colliders[i], i});
        }
    }
    // Only the part that fits is sorted: with five hits and room for two, the top two are written
    // and 2 is returned.
    const std::size_t count = std::min(out.size(), m_Scratch.size());
    std::partial_sort(m_Scratch.begin(), m_Scratch.begin() + std::ptrdiff_t(count), m_Scratch.end(),
                      [](const Candidate& a, const Candidate& b) { return Above(a, b); });
    for (std::size_t i = 0; i < count; ++i) {
        // The point is the queried one, the same for every hit, not a point on the collider's
        // surface.
        out[i] = {m_Scratch[i].m_Collider, &m_Scratch[i].m_Collider->GetObject(), world};
    }
    return count;
}

// Finds what Raycast would put first with triggers included, but in a single pass that keeps the
// best so far, without a list or a sort.
eng::Object* EventSystem::HitTest(const glm::vec2& screen) {
    const UICamera* camera = Camera();
    if (camera == nullptr) {
        return nullptr;
    }
    const glm::vec3 world = camera->ScreenToWorld(screen);
    m_Matrices.Clear();
    Candidate best;
    const auto& colliders = eng::BoxCollider::All();
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        const Candidate c{colliders[i], i};
        if (Hittable(*c.m_Collider, *camera, world, true) && (best.m_Collider == nullptr || Above(c, best))) {
            best = c;
        }
    }
    return best.m_Collider != nullptr ? &best.m_Collider->GetObject() : nullptr;
}

// Stores the world position even when nothing is hit. Hover calls HitTest directly, so mouse
// movement leaves the stored position alone.
eng::Object* EventSystem::HitTouch(const TouchState& touch) {
    if (const UICamera* camera = Camera(); camera != nullptr) {
        ms_LastWorldPosition = camera->ScreenToWorld(touch.m_Position);
    }
    return HitTest(touch.m_Position);
}

// Searches every enabled system. The pointer leads into that system's touch list, so it must not
// be kept: adding or erasing records can move them.
TouchState* EventSystem::FindTouch(int finger) {
    for (EventSystem* system : Systems()) {
        for (TouchState& t : system->m_Touches) {
            if (t.m_Id == finger) {
                return &t;
            }
        }
    }
    return nullptr;
}

TouchState& EventSystem::Record(int finger) {
    for (TouchState& t : m_Touches) {
        if (t.m_Id == finger) {
            return t;
        }
    }
    TouchState& fresh = m_Touches.emplace_back();
    fresh.m_Id = finger;
    return fresh;
}

void EventSystem::Update() {
    const auto& touches = eng::Input::Get().Touches();
    for (const eng::Touch& t : touches) {
        if (!IsActiveAndEnabled()) {
            break;
        }
        // A finger that was already down when the system was enabled gets an empty record here.
        // With m_PressStarted false and nothing pressed, its moves start no drag and its end sends
        // no release or click.
        TouchState& record = Record(t.m_FingerId);
        record.m_Delta = t.m_DeltaPosition;
        record.m_Position = t.m_Position;
        switch (t.m_Phase) {
        case eng::TouchPhase::Began:
            Begin(record);
            break;
        case eng::TouchPhase::Moved:
            Move(record);
            break;
        case eng::TouchPhase::Ended:
        case eng::TouchPhase::Canceled:
            End(record, t.m_Phase == eng::TouchPhase::Canceled);
            break;
        default:
            break;
        }
    }
    // Erasing waits until here because it shifts the remaining records, while Begin, Move and End
    // work on references into the list.
    std::erase_if(m_Touches, [](const TouchState& t) { return t.m_Id < 0; });
    if (m_UseHover && touches.empty()) {
        Hover();
    }
}

// The record is fully reset before the handlers hear the press, so what a handler sets during
// OnPress, such as m_Dragged, survives. A press on empty space leaves m_PressStarted false, and no
// drag can grow from it.
void EventSystem::Begin(TouchState& touch) {
    CurrentScope scope(ms_Current, &touch);
    eng::Object* hit = HitTouch(touch);
    touch.m_Current = eng::Ref<eng::Object>(hit);
    touch.m_Pressed = eng::Ref<eng::Object>(hit);
    touch.m_Dragged.Reset();
    touch.m_TotalDelta = {0.0f, 0.0f};
    touch.m_PressStarted = hit != nullptr;
    touch.m_DragStarted = false;
    Notify(hit, [](EventHandler& h) { h.OnPress(true); });
}

void EventSystem::Move(TouchState& touch) {
    CurrentScope scope(ms_Current, &touch);
    touch.m_TotalDelta += touch.m_Delta;
    // The summed movement counts, not the path length, and it must exceed the threshold. With a
    // threshold of 10, moves of 6 and 3 to the right give 9 and no drag; another 4 gives 13 and
    // starts it. OnDrag then receives only the last 4.
    if (touch.m_PressStarted && !touch.m_DragStarted && touch.m_Pressed &&
        glm::length(touch.m_TotalDelta) > m_DragThreshold) {
        touch.m_DragStarted = true;
        // An item may already have handed the drag to a clone of itself.
        if (!touch.m_Dragged) {
            touch.m_Dragged = touch.m_Pressed;
        }
        Notify(touch.m_Dragged.Get(), [](EventHandler& h) { h.OnDragStart(); });
        if (touch.m_PressStarted && touch.m_Dragged) {
            GlobalDragStart().Invoke(*touch.m_Dragged);
        }
        // A handler refused the drag during its start. Undoing both fields keeps the record from
        // looking like a running drag.
        if (!touch.m_PressStarted) {
            touch.m_DragStarted = false;
            touch.m_Dragged.Reset();
        }
    }
    eng::Object* hit = HitTouch(touch);
    // Compares with the object under the finger at the previous step, initially the pressed one. A
    // drag that starts while still over that object therefore sends no OnDragOver until the finger
    // leaves it.
    if (touch.m_DragStarted && touch.m_PressStarted && touch.m_Current.Get() != hit) {
        eng::Object* dragged = touch.m_Dragged.Get();
        Notify(touch.m_Current.Get(), [dragged](EventHandler& h) { h.OnDragOut(dragged); });
        Notify(hit, [dragged](EventHandler& h) { h.OnDragOver(dragged); });
    }
    touch.m_Current = eng::Ref<eng::Object>(hit);
    if (touch.m_DragStarted && touch.m_PressStarted) {
        const glm::vec2 delta = touch.m_Delta;
        Notify(touch.m_Dragged.Get(), [delta](EventHandler& h) { h.OnDrag(delta); });
    }
}

void EventSystem::End(TouchState& touch, bool canceled) {
    CurrentScope scope(ms_Current, &touch);
    eng::Object* hit = canceled ? nullptr : HitTouch(touch);
    touch.m_Current = eng::Ref<eng::Object>(hit);
    // Read before any handler runs, so clearing m_PressStarted during OnDragEnd or the release no
    // longer holds back the click or drop.
    const bool gesture = touch.m_PressStarted;
    // Also a drag handed to a clone before the finger moved far enough.
    const bool dragged = gesture && (touch.m_DragStarted || touch.m_Dragged);
    if (dragged) {
        Notify(touch.m_Dragged.Get(), [](EventHandler& h) { h.OnDragEnd(); });
    }
    // Sent for canceled touches and ended gestures too, so a pressed object can always return to
    // its released state.
    Notify(touch.m_Pressed.Get(), [](EventHandler& h) { h.OnPress(false); });
    if (gesture && !dragged && !canceled && hit != nullptr && hit == touch.m_Pressed.Get()) {
        // Tested again after the handlers, since a click may destroy the object it reached.
        eng::Ref<eng::Object> clicked(hit);
        Notify(hit, [](EventHandler& h) { h.OnClick(); });
        if (clicked) {
            GlobalClick().Invoke(*clicked);
        }
    } else if (dragged && touch.m_Current && touch.m_Dragged) {
        eng::Object* item = touch.m_Dragged.Get();
        Notify(touch.m_Current.Get(), [item](EventHandler& h) { h.OnDrop(item); });
    }
    // The negative id marks the record for erasing at the end of Update.
    touch.m_Id = -1;
}

void EventSystem::Hover() {
    const glm::vec2 mouse = eng::Input::Get().MousePosition();
    // A resting mouse costs no hit test; what moves beneath it is noticed only at the next mouse
    // movement.
    if (mouse == m_LastMouse) {
        return;
    }
    m_LastMouse = mouse;
    eng::Object* hit = HitTest(mouse);
    if (hit == m_Hovered.Get()) {
        return;
    }
    // The old object hears that it is left before the new one hears that it is entered; either may
    // be null, which Notify ignores.
    Notify(m_Hovered.Get(), [](EventHandler& h) { h.OnHover(false); });
    m_Hovered = eng::Ref<eng::Object>(hit);
    Notify(hit, [](EventHandler& h) { h.OnHover(true); });
}

} // namespace tk
