/*
 * Feeds a parsed script into the input queue, one Step call per frame. m_Next is the current
 * command and m_Frame the frames already spent on it; both carry over between calls. Step runs
 * commands until one uses up the frame, then also takes the shots and zero waits that directly
 * follow a finished command.
 */
#include "engine/platform/InputScriptPlayer.h"

#include "engine/core/Screen.h"
#include "engine/platform/Input.h"

namespace eng {

glm::vec2 InputScriptPlayer::ToInput(glm::vec2 p) const {
    // The flip comes first because the height is in the script's own pixels; scaling follows. With
    // a height of 1280 and a scale of 0.5, y = 280 becomes (1280 - 280) * 0.5 = 500.
    return glm::vec2(p.x, float(Screen::NativeHeight()) - p.y) * Screen::RenderScale();
}

InputScriptPlayer::InputScriptPlayer(InputScript script) : m_Script(std::move(script)) {}

bool InputScriptPlayer::IsDone() const {
    return m_Next >= m_Script.Commands().size();
}

void InputScriptPlayer::Step(Input& input, std::vector<std::string>& shots) {
    const auto& commands = m_Script.Commands();
    while (m_Next < commands.size()) {
        const ScriptCommand& c = commands[m_Next];
        bool finished = false;
        bool usedFrame = true;
        switch (c.m_Kind) {
        case ScriptCommandKind::Wait:
            // "wait 3" uses the calls with m_Frame 0, 1 and 2 and finishes on the last. "wait 0"
            // uses none, so the next command runs in this same call.
            usedFrame = m_Frame < c.m_Frames;
            finished = m_Frame + 1 >= c.m_Frames;
            break;
        case ScriptCommandKind::Shot:
            shots.push_back(c.m_Name);
            usedFrame = false;
            finished = true;
            break;
        case ScriptCommandKind::Key:
            input.QueueKey(c.m_Name, m_Frame == 0);
            finished = m_Frame == 1;
            break;
        case ScriptCommandKind::Tap:
            input.QueueTouch(kFinger, ToInput(c.m_From),
                             m_Frame == 0 ? TouchPhase::Began : TouchPhase::Ended);
            finished = m_Frame == 1;
            break;
        case ScriptCommandKind::Drag:
            if (m_Frame == 0) {
                input.QueueTouch(kFinger, ToInput(c.m_From), TouchPhase::Began);
            } else if (m_Frame <= c.m_Frames) {
                // m_Frame runs from 1 to m_Frames here, so the divisor is not zero and the last
                // move lands exactly on the end point. A drag of 4 frames takes 6 calls: the
                // press, moves at 1/4, 2/4, 3/4 and 4/4, then the release.
                const float t = float(m_Frame) / float(c.m_Frames);
                input.QueueTouch(kFinger, ToInput(c.m_From + (c.m_To - c.m_From) * t), TouchPhase::Moved);
            } else {
                input.QueueTouch(kFinger, ToInput(c.m_To), TouchPhase::Ended);
                finished = true;
            }
            break;
        case ScriptCommandKind::MaxCount:
            finished = true;
            usedFrame = false;
            break;
        }
        if (finished) {
            ++m_Next;
            m_Frame = 0;
        } else {
            ++m_Frame;
        }
        if (usedFrame) {
            break;
        }
    }
    // Steps that take no frame and follow at once belong to this frame, so a
    // shot right after a tap shows the frame of the release.
    while (m_Next < commands.size() && m_Frame == 0) {
        // m_Frame above 0 means a command is still under way, and the loop does not start. After
        // the release of a tap, "wait 0" and "shot a" are taken here, while a following "key back"
        // waits for the next call.
        const ScriptCommand& c = commands[m_Next];
        if (c.m_Kind == ScriptCommandKind::Shot) {
            shots.push_back(c.m_Name);
        } else if (c.m_Kind != ScriptCommandKind::Wait || c.m_Frames != 0) {
            break;
        }
        ++m_Next;
    }
}

} // namespace eng
