#pragma once

#include "engine/core/Component.h"

// Runs the asynchronous-load tasks on the "Resources Process" object.
class QXResourceLoadTaskRunner final : public eng::Component {};
