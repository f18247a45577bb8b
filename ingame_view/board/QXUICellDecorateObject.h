#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>
#include <string_view>

namespace eng {
class Transform;
}

namespace tk {
class Sprite;
}

// One grid corner of the board: the corner piece that outlines the usable cells
// around it, its shadow and a cell-coloured underlay.
class QXUICellDecorateObject : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UICellDecorateObject";

    void Describe(eng::Fields& fields) override;

    // The corner piece and its shadow show the picture; the piece comes back home.
    void SetInfo(std::string_view atlasPath, std::string_view spriteName);
    void SetSpriteSize(int size);
    // Keeps the world place; the scale goes back to one.
    void SetParent(eng::Transform* parent);
    void SetLocalPosition(const glm::vec2& position);
    void SetActive(bool active);

    void SetActiveSprite(bool active);
    void SetActiveDecoCellSprite(bool active);
    void SetDecoCellSpriteColor(const glm::vec4& color);
    // The corner piece alone moves, keeping its world place (the tutorial lifts it over its dimming).
    void SetSpriteParent(eng::Transform* parent);
    void ReturnDecoSpriteParent();
    void ApplyGradient(bool apply);
    void SetGradientColorTop(const glm::vec4& color);
    void SetGradientColorBottom(const glm::vec4& color);
    void SetColor(const glm::vec4& color);
    void SetDecoCellSprite(std::string_view atlasPath, std::string_view spriteName);

    tk::Sprite* GetSprite() const { return m_Sprite.Get(); }
    tk::Sprite* GetDecoCellSprite() const { return m_DecoCellSprite.Get(); }

private:
    eng::Ref<tk::Sprite> m_Sprite;
    eng::Ref<tk::Sprite> m_DecoCellSprite;
    eng::Ref<tk::Sprite> m_ShadowSprite;
};
