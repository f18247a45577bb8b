#pragma once

#include "puzzle/sound/QXIngameSoundType.h"

#include <cstdint>

// Sound table UIDs that code names directly.
class QXSoundDefines {
public:
    // 0 (no sound) for types without a sound.
    static uint32_t GetIngameSoundID(QXIngameSoundType type);
};
