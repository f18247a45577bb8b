#include "ui/loading/QXCommonBGLoader.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXCommonBGLoader);
