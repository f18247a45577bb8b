#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/path/QXTilePathProp.h"

#include <glm/vec3.hpp>

class QXTilePathPropInfo;
class QXUITileMoveObjectBalloon;

namespace eng {
class Object;
class Transform;
} // namespace eng

namespace tk {
class Sprite;
class SpriteAnimation;
class TweenAlpha;
} // namespace tk

// A little figure that walks straight along a road, or swims through water, of
// a solved board and fades out once it leaves the kind of path it started on
// or its time is up. The figure's pictures face down the screen (-y); it is
// turned to its heading. Speeds are board pixels per second.
class QXUITileMoveObject : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Ingame/UITileMoveObject";

    // None, with a log line, when the template is missing.
    static QXUITileMoveObject* Create();

    void Describe(eng::Fields& fields) override;
    void Awake() override;
    void Update() override;

    // The look for the kind of path at the start point.
    void Set(const QXTilePathPropInfo* pathInfo, const QXTilePathProp& start);
    void Clear();
    void SetParent(eng::Transform* parent);
    void SetActive(bool active);
    // The figure is drawn for a board cell of 100 pixels.
    void SetScale(int cellSize);
    void StartMove();

    bool IsMoving() const { return m_IsMoving; }
    float GetSpeed() const { return m_Speed; }
    const glm::vec3& GetDirection() const { return m_Direction; }
    int GetFrameRate() const;

private:
    void PlayShow();
    void PlayHide();

    eng::Ref<eng::Object> m_BoardScaleTransform;
    eng::Ref<tk::SpriteAnimation> m_SpriteAnimation;
    eng::Ref<tk::SpriteAnimation> m_SpriteAnimationShadow;
    eng::Ref<tk::SpriteAnimation> m_SpriteAnimationShadow2;
    eng::Ref<tk::Sprite> m_ShadowSpriteRoad;
    eng::Ref<tk::Sprite> m_ShadowSpriteWater;
    eng::Ref<tk::TweenAlpha> m_twAlpha;
    eng::Ref<eng::Object> m_OffsetTransform;
    eng::Ref<eng::Object> m_RotateTransform;
    eng::Ref<eng::Object> m_BalloonParent;

    eng::Ref<QXUITileMoveObjectBalloon> m_Balloon;
    bool m_IsMoving = false;
    float m_Speed = 5.0f;
    float m_RemainTime = 5.0f;
    glm::vec3 m_Direction{0.0f, -1.0f, 0.0f};
    QXTilePathProp m_StartProp;
    // The stage's; the board takes every walker off before the stage goes.
    const QXTilePathPropInfo* m_PathInfo = nullptr;
};
