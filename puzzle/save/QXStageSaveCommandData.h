#pragma once

// One executed player command of a saved game, replayed to rebuild the undo history.
struct QXStageSaveCommandData {
    int CommandType = 0;
    int Value1 = 0;
    int Value2 = 0;
    int Value3 = 0;
    int Value4 = 0;
    int Value5 = 0;
    int Value6 = 0;
};
