#pragma once

#include "engine/core/Ref.h"
#include "toolkit/drag/DragDropItem.h"

class QXUIBlock;
class TweenWaterMover;

namespace eng {
class BoxCollider;
}

namespace tk {
class TweenRotation;
class TweenScale;
class Widget;
} // namespace tk

// The root of a tile view's clone: the toolkit's drag-and-drop item, with the
// parts its view works on. It hands the drag and the tap to the view that owns
// the clone; without one it is the toolkit's item.
class QXUIBlockDragDropItem : public tk::DragDropItem {
public:
    void Describe(eng::Fields& fields) override;

    void OnDragDropStart() override;
    void OnDragDropMove(const glm::vec2& delta) override;
    void OnDragDropRelease(eng::Object* surface) override;
    void OnClick() override;

    // The toolkit's own steps, for the view to call at its point of the gesture.
    void BaseDragDropStart() { tk::DragDropItem::OnDragDropStart(); }
    void BaseDragDropMove(const glm::vec2& delta) { tk::DragDropItem::OnDragDropMove(delta); }
    void BaseDragDropRelease(eng::Object* surface) { tk::DragDropItem::OnDragDropRelease(surface); }

    void SetView(QXUIBlock* view) { m_View = view; }
    QXUIBlock* GetView() const { return m_View; }

    eng::Ref<eng::Object> m_RootObject;
    eng::Ref<eng::Object> m_BlockObjectRootTransform;
    eng::Ref<eng::Object> m_VisibleTransform;
    // What the drag moves: positions set and read here are the tile's place.
    eng::Ref<eng::Object> m_TransferRoot;
    eng::Ref<eng::Object> m_BlockObjectParent;
    eng::Ref<eng::BoxCollider> m_DragCollider;
    eng::Ref<tk::Widget> m_DragColliderWidget;
    eng::Ref<tk::TweenScale> m_twScale;
    eng::Ref<eng::Object> m_RotateTransform;
    eng::Ref<tk::TweenRotation> m_twRotate;

private:
    // Owns the clone this item is the root of; cleared before the clone goes.
    QXUIBlock* m_View = nullptr;
};
