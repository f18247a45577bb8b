#pragma once

#include "ingame_view/hud/widgets/QXUIHudWidget.h"

// Rays turning slowly behind something the player has earned.
class QXUIRadialEffect : public QXUIHudWidget {
public:
    static constexpr const char* TemplatePath = "Prefab/UI/Common/UIRadialEfffect";

    // None when the template does not load.
    static QXUIRadialEffect* Create();
};
