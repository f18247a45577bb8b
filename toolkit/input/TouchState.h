#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace tk {

// One finger's gesture from press to release, as handlers see it while the
// event system routes it.
struct TouchState {
    int m_Id = -1;
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_Delta{0.0f};
    glm::vec2 m_TotalDelta{0.0f};
    eng::Ref<eng::Object> m_Pressed;
    // The object last hit under the finger.
    eng::Ref<eng::Object> m_Current;
    eng::Ref<eng::Object> m_Dragged;
    // A handler clears it to end the gesture: no drag, drop or click follows
    // this press, though the release still arrives.
    bool m_PressStarted = false;
    bool m_DragStarted = false;
};

} // namespace tk
