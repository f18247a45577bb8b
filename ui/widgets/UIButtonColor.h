#pragma once

#include "ui/widgets/UIButtonTint.h"

// A state colour on its own, without a button's click, for widgets that only
// light up under the finger.
class UIButtonColor : public UIButtonTint<tk::ButtonColor> {};
