#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/input/EventHandler.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace eng {
class BoxCollider;
}

namespace tk {

class Button;
class DragScrollView;
class Grid;
class Table;
struct TouchState;

enum class DragRestriction { None = 0, Horizontal = 1, Vertical = 2, PressAndHold = 3, MaxCount = 4 };

// An item the player can pick up and drop elsewhere. A drag starts when the
// finger has moved far enough (in the allowed direction), or, for press and
// hold, once the finger has rested on the item for the delay while the item
// itself stayed where it was pressed. While dragged the item lives under the
// drag root with its hit area off; on release it moves under the drop surface
// it was let go over, or back where it came from. Every step is a virtual hook
// for items with their own rules.
class DragDropItem : public eng::Component, public EventHandler {
public:
    using CloneFactory = std::function<eng::Object*(eng::Object& original, eng::Object* parent)>;

    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

    void OnPress(bool down) override { OnPressEvent(down); }
    void OnDragStart() override { OnDragDropStart(); }
    void OnDrag(const glm::vec2& delta) override;
    void OnDragEnd() override { OnDragEndEvent(); }

    virtual void OnPressEvent(bool down);
    // The drag-start event of the pressing touch.
    virtual void OnDragDropStart();
    virtual void StartDragging();
    // Called on a new clone, with the item it was made from.
    virtual void OnClone(eng::Object& /*original*/) {}
    virtual void OnDragEndEvent();
    virtual void BeginDragState();
    // `delta` is in the parent's units.
    virtual void OnDragDropMove(const glm::vec2& delta);
    virtual void OnDragDropRelease(eng::Object* surface);
    virtual void DestroySelf();
    virtual void EndDragState();
    void StopDragging(eng::Object* surface);

    bool IsDragging() const { return m_Dragging; }
    bool IsPressed() const { return m_Pressed; }
    static const std::vector<DragDropItem*>& Dragged();
    // Makes the copies of items that clone on drag; the program sets it to its
    // object-template instantiation.
    static CloneFactory& Cloner();

    DragRestriction m_Restriction = DragRestriction::None;
    bool m_CloneOnDrag = false;
    float m_PressAndHoldDelay = 1.0f;
    bool m_Interactable = true;

protected:
    // How far the item may have moved since the press for a press and hold to
    // still start a drag.
    float m_HoldMoveThreshold = 0.0f;
    glm::vec3 m_PressPosition{0.0f};

private:
    void CacheParts();
    bool IsOwnTouch(const TouchState* touch) const;
    eng::Task EnableDragScrollViewSoon();

    int m_Touch = -1;
    bool m_Pressed = false;
    bool m_Dragging = false;
    double m_HoldDeadline = 0.0;
    eng::Ref<eng::Object> m_ParentOld;
    eng::Ref<eng::BoxCollider> m_Collider;
    eng::Ref<Button> m_Button;
    eng::Ref<DragScrollView> m_DragScrollView;
};

} // namespace tk
