#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace tk {
class Sprite;
}

// The shadow of a corner piece takes its offset and colour from the tunables
// whenever it shows.
class QXUIIngameCellDecoShadow : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnEnable() override;

private:
    eng::Ref<tk::Sprite> m_ShadowSprite;
};
