#pragma once

// Stage files, the progress save and the data tables store these as integers,
// so every value is fixed.

enum class QXBlockTileType { None = 0, Grass = 1, Road = 2, Castle = 3 };

enum class QXBlockKindType {
    None = 0,
    Unusable = 1,
    T_001 = 2,
    T_002,
    T_003,
    T_004,
    T_005,
    T_006,
    T_007,
    T_008,
    T_009,
    T_010,
    T_011,
    T_012,
    T_013,
    T_014,
    T_015,
    T_016,
    T_017,
    T_018,
    T_019,
    T_020,
    T_021,
    T_022,
    T_023,
    T_024,
    MaxCount = 26
};

enum class QXBlockRotateType { CW_0 = 0, CW_90 = 1, CW_180 = 2, CW_270 = 3 };

enum class QXBlockRotateDirType { CW = 0, CCW = 1 };

// The order of a tile's edge list.
enum class QXBlockDirType { Left = 0, Bottom = 1, Right = 2, Top = 3, MaxCount = 4 };

enum class QXCellRegionType { None = 0, Board = 1, Space = 2 };

enum class QXCellUsableType { None = 0, Usable = 1, Unusable = 2 };
