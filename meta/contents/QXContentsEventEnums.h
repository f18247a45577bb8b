/*
 * Small enumerations for the contents events and the park.
 */
#pragma once

enum class QXDailyRewardType { None = 0, Small = 1, Medium = 2, Large = 3, MaxCount = 4 };
/* Zero is a real key here, not None. */
enum class ContentsCheatKeyType { AddHint = 0, MaxCount = 1 };
enum class QXMyParkCellRegionType { None = 0, Floor = 1, Piece = 2, MaxCount = 3 };
enum class QXMyParkBuyTileType { None = 0, Small = 1, Large = 2, MaxCount = 3 };
