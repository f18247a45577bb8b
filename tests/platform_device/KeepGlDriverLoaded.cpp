#include "tests/engine_gfx/KeepGlDriverLoaded.h"
