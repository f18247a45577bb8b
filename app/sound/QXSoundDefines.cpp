#include "app/sound/QXSoundDefines.h"

uint32_t QXSoundDefines::GetIngameSoundID(QXIngameSoundType type) {
    // The in-game sounds sit in one block of the sound table, 256 UIDs apart.
    constexpr uint32_t blockBase = 1182723;
    constexpr uint32_t stride = 256;
    switch (type) {
    case QXIngameSoundType::Block_DragStart:
    case QXIngameSoundType::Block_DragEnd:
    case QXIngameSoundType::Block_Rotate:
        return blockBase + static_cast<uint32_t>(type) * stride;
    default:
        return 0;
    }
}
