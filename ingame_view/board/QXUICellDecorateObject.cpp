/*
 * Dresses one grid corner with three optional sprites: the piece, its shadow and the cell
 * underlay. SetInfo gives piece and shadow the same picture, while the underlay has its own
 * picture, colour and switch. SetSpriteParent can move the piece out from under this object, and
 * it stays there until ReturnDecoSpriteParent or the next SetInfo. Setters for a sprite skip it
 * when it is missing.
 */
#include "ingame_view/board/QXUICellDecorateObject.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Fields.h"
#include "toolkit/widgets/Sprite.h"

#include <string>

namespace {

// Stage after stage the same atlas is named: it is looked up again only when it changes.
void SetPicture(tk::Sprite& sprite, std::string_view atlasPath, std::string_view spriteName) {
    if (sprite.AtlasPath() != atlasPath) {
        sprite.SetAtlas(std::string(atlasPath));
    }
    // Set even when the atlas stayed the same, since a recycled corner may need another piece from
    // it.
    sprite.SetSpriteName(spriteName);
}

// Shared by the move of the whole corner and that of the piece alone. The scale is written after
// the move, so the child ends at local scale one whatever the move did to it.
void Reparent(eng::Transform& child, eng::Transform* parent) {
    child.SetParent(parent, true);
    child.SetLocalScale(glm::vec3(1.0f));
}

} // namespace

void QXUICellDecorateObject::Describe(eng::Fields& fields) {
    fields("m_Sprite", m_Sprite);
    fields("m_DecoCellSprite", m_DecoCellSprite);
    fields("m_ShadowSprite", m_ShadowSprite);
}

void QXUICellDecorateObject::SetInfo(std::string_view atlasPath, std::string_view spriteName) {
    if (m_Sprite) {
        SetPicture(*m_Sprite, atlasPath, spriteName);
    }
    if (m_ShadowSprite) {
        SetPicture(*m_ShadowSprite, atlasPath, spriteName);
    }
    // The corner may be reused while its piece still hangs under another layer; without this it
    // would stay there for the next stage.
    ReturnDecoSpriteParent();
}

// One square size for all three sprites, so that piece, shadow and underlay keep covering the same
// area.
void QXUICellDecorateObject::SetSpriteSize(int size) {
    for (tk::Sprite* sprite : {m_Sprite.Get(), m_DecoCellSprite.Get(), m_ShadowSprite.Get()}) {
        if (sprite) {
            sprite->SetDimensions(size, size);
        }
    }
}

void QXUICellDecorateObject::SetParent(eng::Transform* parent) {
    Reparent(GetTransform(), parent);
}

void QXUICellDecorateObject::SetLocalPosition(const glm::vec2& position) {
    GetTransform().SetLocalPosition(glm::vec3(position, 0.0f));
}

void QXUICellDecorateObject::SetActive(bool active) {
    GetObject().SetActive(active);
}

// Switches the sprite component only, so the piece's object stays active; SetActiveDecoCellSprite
// switches the underlay's whole object instead.
void QXUICellDecorateObject::SetActiveSprite(bool active) {
    if (m_Sprite) {
        m_Sprite->SetEnabled(active);
    }
}

void QXUICellDecorateObject::SetActiveDecoCellSprite(bool active) {
    if (m_DecoCellSprite) {
        m_DecoCellSprite->GetObject().SetActive(active);
    }
}

void QXUICellDecorateObject::SetDecoCellSpriteColor(const glm::vec4& color) {
    if (m_DecoCellSprite) {
        m_DecoCellSprite->SetColor(color);
    }
}

void QXUICellDecorateObject::SetSpriteParent(eng::Transform* parent) {
    if (m_Sprite) {
        Reparent(m_Sprite->GetTransform(), parent);
    }
}

void QXUICellDecorateObject::ReturnDecoSpriteParent() {
    if (m_Sprite) {
        Module::Utils::QXTransform::AttachChild(&GetTransform(), &m_Sprite->GetTransform());
    }
}

// The switch and the two end colours are separate, so setting a colour does not turn the gradient
// on.
void QXUICellDecorateObject::ApplyGradient(bool apply) {
    if (m_Sprite) {
        m_Sprite->m_ApplyGradient = apply;
    }
}

void QXUICellDecorateObject::SetGradientColorTop(const glm::vec4& color) {
    if (m_Sprite) {
        m_Sprite->m_GradientTop = color;
    }
}

void QXUICellDecorateObject::SetGradientColorBottom(const glm::vec4& color) {
    if (m_Sprite) {
        m_Sprite->m_GradientBottom = color;
    }
}

void QXUICellDecorateObject::SetColor(const glm::vec4& color) {
    if (m_Sprite) {
        m_Sprite->SetColor(color);
    }
}

void QXUICellDecorateObject::SetDecoCellSprite(std::string_view atlasPath, std::string_view spriteName) {
    if (m_DecoCellSprite) {
        SetPicture(*m_DecoCellSprite, atlasPath, spriteName);
    }
}
