#pragma once

#include "engine/core/Component.h"

// Removes its object on its first frame, for one-shot effects.
class QXAutoDestroy : public eng::Component {
public:
    void Update() override;
};
