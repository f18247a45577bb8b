#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

namespace tk {
class Curve;
class Sprite;
class TweenAlpha;
} // namespace tk

// The speech balloon a walker sometimes carries, with an emoticon in it.
class QXUITileMoveObjectBalloon : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UITileMoveObjectBalloon";

    // None, with a log line, when the template is missing.
    static QXUITileMoveObjectBalloon* Create();

    void Describe(eng::Fields& fields) override;

    void SetParent(eng::Transform* parent);
    // Fades in with a random emoticon.
    void PlayDirect();
    void StopDirect();
    // From where its alpha stands.
    void PlayHideDirect(float duration, const tk::Curve& curve);

private:
    eng::Ref<tk::TweenAlpha> m_twAlpha;
    eng::Ref<tk::Sprite> m_EmoticonSprite;
};
