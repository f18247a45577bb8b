#pragma once

#include "engine/core/Component.h"

// Hides its view once the view's clip has ended.
class QXUIAnimationAutoHide : public eng::Component {
public:
    void Describe(eng::Fields& fields) override;
    void OnEndAnimationEvent();
};
