#pragma once

// The view-side numbering of tile looks: the tile kinds shifted down by one so
// that T_001 is the first look, then the prop looks far above them.
enum class QXUIBlockObjectType {
    None = 0,
    BlockStart = 1,
    T_001 = 1,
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
    BlockEnd = 25,
    PropStart = 10000,
    PropEnd = 10001
};
