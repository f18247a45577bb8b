#pragma once

#include "engine/core/Component.h"

// Marks an object of a template as board dressing.
class QXUIDecoObject : public eng::Component {};
