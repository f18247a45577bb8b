#pragma once

#include "engine/core/Component.h"

// Keeps a sprite at the size of its atlas picture as the picture changes.
class UISpriteSnap : public eng::Component {
public:
    void Update() override;
};
