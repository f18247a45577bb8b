/*
 * Numbers the players from zero; MaxCount is their count, not a player.
 */
#pragma once

enum class QXPlayerType { Me = 0, MaxCount = 1 };
