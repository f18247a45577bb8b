/*
 * Draws one board cell and, on request, the solved tile as a hint. Initialize in the base class
 * stores the cell's facts and calls OnInitialize, which readies the hint manager.
 * UpdateCellActiveSprite and ShowHintObject read those facts, so they belong after Initialize.
 * Parts missing from the prefab are skipped.
 */
#include "ingame_view/board/QXUICellObject_Board.h"

#include "engine/core/Object.h"
#include "engine/physics/BoxCollider.h"
#include "engine/templates/Fields.h"
#include "ingame_view/block/QXUIBlockObject_T_Base.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Sprite.h"

void QXUICellObject_Board::Describe(eng::Fields& fields) {
    fields("m_Sprite", m_Sprite);
    fields("m_ColliderWidget", m_ColliderWidget);
    fields("m_Collider", m_Collider);
    fields("m_FindMatchLabel", m_FindMatchLabel);
    fields("m_FindMatchSprite", m_FindMatchSprite);
    fields("m_HintBlockObjectParent", m_HintBlockObjectParent);
}

namespace {

// Tile looks draw their widgets at depths 0 to 99.
constexpr int ms_HintDepthOffset = -100;

} // namespace

void QXUICellObject_Board::OnInitialize() {
    // Initialize may run again on a recycled view, so the manager is reset before it gets its
    // parent.
    m_HintBlockObjectManager.Reset();
    m_HintBlockObjectManager.Initialize(m_HintBlockObjectParent.Get());
}

void QXUICellObject_Board::SetSprite(std::string_view spriteName) {
    if (m_Sprite) {
        m_Sprite->SetSpriteName(spriteName);
    }
}

void QXUICellObject_Board::SetSpriteSize(int size) {
    // The casts give the list one element type, as the sprites and the plain widget differ.
    for (tk::Widget* widget : {static_cast<tk::Widget*>(m_Sprite.Get()),
                               static_cast<tk::Widget*>(m_FindMatchSprite.Get()), m_ColliderWidget.Get()}) {
        if (widget) {
            widget->SetDimensions(size, size);
        }
    }
}

// Reads the usable type stored by Initialize, so call it again after each Initialize; otherwise a
// recycled view keeps the background and hit area state of its former cell.
void QXUICellObject_Board::UpdateCellActiveSprite() {
    const bool usable = IsShow();
    if (m_Sprite) {
        m_Sprite->GetObject().SetActive(usable);
    }
    if (m_Collider) {
        m_Collider->SetEnabled(usable);
    }
}

// Independent of UpdateCellActiveSprite: the background is drawn only when both its object and its
// sprite are on.
void QXUICellObject_Board::SetEnableCellSprite(bool enable) {
    if (m_Sprite) {
        m_Sprite->SetEnabled(enable);
    }
}

void QXUICellObject_Board::SetSpriteColor(const glm::vec4& color) {
    if (m_Sprite) {
        m_Sprite->SetColor(color);
    }
}

glm::vec4 QXUICellObject_Board::GetSpriteColor() const {
    // White stands in when there is no background.
    return m_Sprite ? m_Sprite->Color() : glm::vec4(1.0f);
}

void QXUICellObject_Board::SetActiveFindMatchLabel(bool active) {
    if (m_FindMatchLabel) {
        m_FindMatchLabel->GetObject().SetActive(active);
    }
}

void QXUICellObject_Board::SetActiveFindMatchSprite(bool active) {
    if (m_FindMatchSprite) {
        m_FindMatchSprite->GetObject().SetActive(active);
    }
}

// The look is shown first, then depth and size are applied through the manager. The caller picks
// the kind, but the rotation is the one stored by Initialize.
void QXUICellObject_Board::ShowHintObject(QXBlockKindType kind, QXUIBlockObjectType type, int size) {
    m_HintBlockObjectManager.ShowBlockObject(type, true, false);
    m_HintBlockObjectManager.ModSpriteDepthAll(ms_HintDepthOffset);
    m_HintBlockObjectManager.SetSpriteSizeAll(size);
    // A look of another class, or none, gets no tile info.
    if (auto* look = m_HintBlockObjectManager.GetBlockObject<QXUIBlockObject_T_Base>(type)) {
        look->SetBlockInfo(kind, m_ExpectedRotation, QXCellRegionType::Board, false, false);
    }
}

void QXUICellObject_Board::HideHintObject() {
    m_HintBlockObjectManager.HideBlockObjectAll();
}
