#include "ui/widgets/UIButtonColor.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(UIButtonColor);
