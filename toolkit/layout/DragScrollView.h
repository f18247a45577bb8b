#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "toolkit/input/EventHandler.h"

namespace tk {

class ScrollView;

// Lets a press and drag on its object scroll a scroll view: the one set, or
// the first among its parents.
class DragScrollView : public eng::Component, public EventHandler {
public:
    void Describe(eng::Fields& fields) override;
    void OnDisable() override;

    void OnPress(bool down) override;
    void OnDrag(const glm::vec2& delta) override;

    ScrollView* Target();

private:
    eng::Ref<ScrollView> m_ScrollView;
    bool m_Pressed = false;
};

} // namespace tk
