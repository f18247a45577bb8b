#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class QXUIBlockObject_T_Base;

namespace tk {
class Sprite;
}

// Keeps a tile look placed inside a tutorial overlay at its own size, in its
// reset state, and fading with a sprite of the overlay.
class QXUITutorialBlockObjectReseter : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    eng::Ref<tk::Sprite> m_AlphaSprite;
    eng::Ref<QXUIBlockObject_T_Base> m_BlockObject;
};
