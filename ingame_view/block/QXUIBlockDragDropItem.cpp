/*
 * Routes the toolkit's drag and tap callbacks to the view set through SetView, or, for a drag
 * without a view, to the toolkit's own handling. The view runs that handling itself through the
 * BaseDragDrop methods; calling the OnDragDrop overrides from there would come straight back to
 * the view and recurse without end.
 */
#include "ingame_view/block/QXUIBlockDragDropItem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "ingame_view/block/QXUIBlock.h"
#include "toolkit/core/Widget.h"
#include "toolkit/tween/TweenRotation.h"
#include "toolkit/tween/TweenScale.h"

void QXUIBlockDragDropItem::Describe(eng::Fields& fields) {
    tk::DragDropItem::Describe(fields);
    fields("m_RootObject", m_RootObject);
    fields("m_BlockObjectRootTransform", m_BlockObjectRootTransform);
    fields("m_VisibleTransform", m_VisibleTransform);
    fields("m_TransferRoot", m_TransferRoot);
    fields("m_BlockObjectParent", m_BlockObjectParent);
    fields("m_DragCollider", m_DragCollider);
    fields("m_DragColliderWidget", m_DragColliderWidget);
    fields("m_twScale", m_twScale);
    fields("m_RotateTransform", m_RotateTransform);
    fields("m_twRotate", m_twRotate);
}

void QXUIBlockDragDropItem::OnDragDropStart() {
    if (m_View != nullptr) {
        m_View->OnDragDropStart();
    } else {
        BaseDragDropStart();
    }
}

void QXUIBlockDragDropItem::OnDragDropMove(const glm::vec2& delta) {
    if (m_View != nullptr) {
        m_View->OnDragDropMove(delta);
    } else {
        BaseDragDropMove(delta);
    }
}

void QXUIBlockDragDropItem::OnDragDropRelease(eng::Object* surface) {
    if (m_View != nullptr) {
        m_View->OnDragDropRelease(surface);
    } else {
        BaseDragDropRelease(surface);
    }
}

// Unlike the drag callbacks this has no fallback: without a view a click is dropped.
void QXUIBlockDragDropItem::OnClick() {
    if (m_View != nullptr) {
        m_View->OnClickEnter();
    }
}
