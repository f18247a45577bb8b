#pragma once

#include "engine/core/Component.h"

// Scene templates carry it where the common background goes; it acts on
// nothing itself, QXCommonBG::Create makes the background.
class QXCommonBGLoader : public eng::Component {};
