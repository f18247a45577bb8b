#pragma once

#include "ingame_view/block/QXUIBlockObjectType.h"
#include "puzzle/board/QXBlockTypes.h"

namespace eng {
class Transform;
}

// The view of one board cell: its background sprite and the hint look shown on
// it. Drawing does not exist yet; tests override the operations to record them.
class QXUICellObject_Board {
public:
    virtual ~QXUICellObject_Board() = default;

    virtual void SetParent(eng::Transform* /*parent*/) {}
    virtual void ShowHintObject(QXBlockKindType /*kind*/, QXUIBlockObjectType /*type*/, int /*size*/) {}
    virtual void HideHintObject() {}
    virtual void SetEnableCellSprite(bool /*enable*/) {}

    // Set by the board view from the model's expected tile of the cell.
    QXBlockKindType m_ExpectedKind = QXBlockKindType::None;
};
