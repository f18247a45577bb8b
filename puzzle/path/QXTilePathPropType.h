#pragma once

// What a point of a finished tile shows: nothing to walk on, a road or water.
enum class QXTilePathPropType { None = 0, Road = 1, Water = 2, MaxCount = 3 };
