#pragma once

#include "engine/platform/InputScript.h"

#include <string>
#include <vector>

namespace eng {

class Input;

// Plays a script into the input queue, one call per frame.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(InputScript script);

    // Queues this frame's input; the names of screenshots due after this frame
    // go to `shots`.
    void Step(Input& input, std::vector<std::string>& shots);
    bool IsDone() const;

    static constexpr int kFinger = 0;

private:
    // Script points are drawable pixels from the top-left corner; touches are
    // render pixels from the bottom-left. Both follow the screen's size as it
    // is at the frame, so a resized window flips and scales alike.
    glm::vec2 ToInput(glm::vec2 p) const;

    InputScript m_Script;
    size_t m_Next = 0;
    int m_Frame = 0; // frames spent on the current command
};

} // namespace eng
