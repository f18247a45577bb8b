#pragma once

#include "engine/core/Ref.h"
#include "ingame_view/hud/widgets/QXUIHudWidget.h"

namespace tk {
class Label;
}

// A damage factor shown as a whole percentage.
class QXUIIngameDamageFactor : public QXUIHudWidget {
public:
    void Describe(eng::Fields& fields) override;

    // Truncated toward zero: 0.999 shows 99%, -0.5 shows -50%.
    void Set(float factor);

private:
    eng::Ref<tk::Label> m_DamageFactorLabel;
};
