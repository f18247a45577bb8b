/*
 * Registers the marker component, which adds no state or behaviour of its own.
 */
#include "ingame_view/board/extras/QXUIEmptyBlockItem.h"

#include "engine/templates/ComponentRegistry.h"

VORLA_COMPONENT(QXUIEmptyBlockItem);
