#pragma once

// The progress save stores neither these values nor the queue, but the tile
// views and the HUD send them, so the values are fixed.
enum class QXInputCommandType { SwipeBlock = 0, RotateBlock = 1, BringBack = 2, Hint = 3, MaxCount = 4 };
