/*
 * Registers the marker component, which adds no state or behaviour of its own.
 */
#include "ingame_view/board/extras/QXUIDecoObject.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIDecoObject);
