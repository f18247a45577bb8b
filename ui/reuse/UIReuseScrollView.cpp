#include "ui/reuse/UIReuseScrollView.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(UIReuseScrollView);
