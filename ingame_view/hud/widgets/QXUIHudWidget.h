#pragma once

#include "engine/core/Component.h"

namespace eng {
class Transform;
}

namespace tk {
class Tweener;
}

// What the HUD's small widgets share: they go under a parent with a fresh local
// transform, show and hide their own object, and restart their tweeners from
// the beginning.
class QXUIHudWidget : public eng::Component {
public:
    void SetParent(eng::Transform* parent);
    virtual void SetActive(bool active);
    bool GetActive() const;

    // Forward, back to its beginning, forward again: it always plays from the start.
    static void RestartTween(tk::Tweener* tweener);
};
