#pragma once

#include "engine/core/Component.h"
#include "toolkit/core/CallbackList.h"

#include <glm/glm.hpp>

namespace tk {

class Panel;

enum class ScrollMovement { Horizontal = 0, Vertical = 1, Unrestricted = 2, Custom = 3, MaxCount = 4 };
enum class DragEffect { None = 0, Momentum = 1, MomentumAndSpring = 2, MaxCount = 3 };

// Scrolls the content of a clipping panel on the same object: a drag moves the
// panel's object and shifts its clip region back by the same amount, so the
// window stays and the content slides. Released content keeps its momentum and
// springs back when it was pulled past its edges.
class ScrollView : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnDisable() override;
    void LateUpdate() override;

    Panel* GetPanel() const;
    // The content's extent (min x, min y, max x, max y) in the panel's space.
    virtual glm::vec4 Bounds() const;
    // The visible window in the panel's space, without the soft edges.
    glm::vec4 ViewRect() const;

    void Press(bool down);
    // A drag by screen pixels.
    void Drag(const glm::vec2& pixels);
    void MoveRelative(const glm::vec3& offset);
    void MoveAbsolute(const glm::vec3& offset);
    // Brings content that lies past the window's edges back in; at once, or
    // with a spring when the drag effect has one. True when it had to move.
    bool RestrictWithinBounds(bool instant, bool horizontal = true, bool vertical = true);
    // Shows the content from the relative reset position: (0, 0) is its top left.
    void ResetPosition();
    // 0 puts the content's left (top) edge on the window's, 1 its right (bottom).
    void SetDragAmount(float x, float y);

    bool IsPressed() const { return m_Pressed; }
    bool IsDragging() const { return m_Pressed && m_DragStarted; }
    const glm::vec2& Momentum() const { return m_Momentum; }
    bool CanMoveHorizontally() const;
    bool CanMoveVertically() const;

    ScrollMovement m_Movement = ScrollMovement::Horizontal;
    DragEffect m_DragEffect = DragEffect::MomentumAndSpring;
    bool m_RestrictWithinPanel = true;
    bool m_DisableDragIfFits = false;
    bool m_IOSDragEmulation = true;
    float m_MomentumAmount = 35.0f;
    float m_SpringStrength = 13.0f;
    glm::vec2 m_CustomMovement{1.0f, 0.0f};
    glm::vec2 m_RelativePositionOnReset{0.0f};

    CallbackList m_OnDragStarted;
    CallbackList m_OnDragFinished;
    CallbackList m_OnStoppedMoving;

protected:
    glm::vec2 ConstrainOffset(const glm::vec4& bounds) const;

private:
    glm::vec2 Mask(const glm::vec2& offset) const;
    bool ShouldMove() const;

    bool m_Pressed = false;
    bool m_DragStarted = false;
    bool m_Moving = false;
    glm::vec2 m_Velocity{0.0f};
    glm::vec2 m_Momentum{0.0f};
};

} // namespace tk
