#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/block/QXUIBlockObjectManager.h"
#include "ingame_view/block/QXUIBlockObjectType.h"
#include "ingame_view/board/QXUICellObject.h"

#include <glm/vec4.hpp>
#include <string_view>

namespace eng {
class BoxCollider;
class Object;
} // namespace eng

namespace tk {
class Label;
class Sprite;
class Widget;
} // namespace tk

// The view of one board cell: its background and the hint tile shown on it.
// A view made on its own (a test's stand-in) has no parts and does nothing.
class QXUICellObject_Board : public QXUICellObject {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UICellObject_Board";

    void Describe(eng::Fields& fields) override;
    void OnInitialize() override;

    void SetSprite(std::string_view spriteName);
    // The background, the find-match sprite and the hit area.
    void SetSpriteSize(int size);
    // Only a usable cell shows its background and takes touches.
    void UpdateCellActiveSprite();
    // The background's widget only; the object stays as it is.
    virtual void SetEnableCellSprite(bool enable);
    void SetSpriteColor(const glm::vec4& color);
    glm::vec4 GetSpriteColor() const;
    void SetActiveFindMatchLabel(bool active);
    void SetActiveFindMatchSprite(bool active);

    // The solved tile, below every depth of a tile look, turned as the solved board has it.
    virtual void ShowHintObject(QXBlockKindType kind, QXUIBlockObjectType type, int size);
    virtual void HideHintObject();

private:
    eng::Ref<tk::Sprite> m_Sprite;
    eng::Ref<tk::Widget> m_ColliderWidget;
    eng::Ref<eng::BoxCollider> m_Collider;
    eng::Ref<tk::Label> m_FindMatchLabel;
    eng::Ref<tk::Sprite> m_FindMatchSprite;
    eng::Ref<eng::Object> m_HintBlockObjectParent;
    QXUIBlockObjectManager m_HintBlockObjectManager;
};
