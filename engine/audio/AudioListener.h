#pragma once

#include "engine/core/Component.h"

namespace eng {

// Where the game hears from: each frame it moves the audio system's one
// listener to its object's position.
class AudioListener : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;
};

} // namespace eng
