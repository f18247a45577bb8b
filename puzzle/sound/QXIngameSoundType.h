/*
 * Numbers the tile sounds from 1 without gaps, so Initialize can loop up to MaxCount.
 */
#pragma once

enum class QXIngameSoundType {
    None = 0,
    Block_DragStart = 1,
    Block_DragEnd = 2,
    Block_Rotate = 3,
    MaxCount = 4
};
