#pragma once

// A board cell that a hint has marked in a saved game.
struct QXStageSaveCellData {
    int X = 0;
    int Y = 0;
    bool IsHint = false;
};
