#pragma once

#include "engine/core/Component.h"

// Marks an object of a template as a place without a tile.
class QXUIEmptyBlockItem : public eng::Component {};
