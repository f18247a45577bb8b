#pragma once

#include "engine/core/Component.h"

// Hosts the resumable tasks of the render processors, so that clearing the
// render queue can stop them all at once.
class QXIngameRenderCoroutineObject : public eng::Component {};
