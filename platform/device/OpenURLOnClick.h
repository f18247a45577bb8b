#pragma once

#include "engine/core/Component.h"
#include "toolkit/input/EventHandler.h"

// Beside a label: a click on one of its links opens that link.
class OpenURLOnClick : public eng::Component, public tk::EventHandler {
public:
    void OnClick() override;
};
