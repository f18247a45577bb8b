#pragma once

#include "toolkit/input/EventHandler.h"
#include "toolkit/widgets/ProgressBar.h"

namespace tk {

// A progress bar the player sets by pressing or dragging along it; the value
// follows the finger's place over the bar's own widget.
class Slider : public ProgressBar, public EventHandler {
public:
    void OnPress(bool down) override;
    void OnDrag(const glm::vec2& delta) override;

private:
    void FollowTouch();
};

} // namespace tk
