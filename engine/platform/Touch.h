#pragma once

#include <glm/vec2.hpp>

namespace eng {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, MaxCount = 5 };

// A finger or the mouse's left button. Positions are pixels of the drawable
// with the origin at the bottom-left corner.
struct Touch {
    int m_FingerId = 0;
    glm::vec2 m_Position{0.0f};
    glm::vec2 m_DeltaPosition{0.0f};
    TouchPhase m_Phase = TouchPhase::Began;
};

} // namespace eng
