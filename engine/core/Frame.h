#pragma once

#include <functional>

namespace eng::Frame {

// One frame of the whole engine. The caller polls input first, then:
//   0. asynchronous loads asked for in an earlier frame complete
//   1. Start of every component enabled since the last frame
//   2. Update
//   3. tasks whose wait is over (next frame, seconds, until)
//   4. LateUpdate
//   5. the render hook
//   6. tasks waiting for the end of the frame
//   7. destroys asked for during the frame, and those whose delay ran out
// A test drives frames by calling Step; it never sleeps.
void Step(double unscaledDeltaSeconds);

void SetRenderHook(std::function<void()> hook);

// Forwarded to every enabled component of an active object.
void ApplicationPause(bool paused);
void ApplicationQuit();

} // namespace eng::Frame
