#pragma once

// A movable tile of a saved game: where it lies and what it has been through.
struct QXStageSaveBlockData {
    int BlockID = 0;
    int X = 0;
    int Y = 0;
    int CellRegionType = 0;
    int BlockRotateType = 0;
    int MoveCount = 0;
    int RotateCount = 0;
};
