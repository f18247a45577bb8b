#pragma once

#include <cstdint>

// Progress questions of the home screen, the level select and the contents
// processor, answered from the in-memory account data.
class QXUserDataLogic {
public:
    static int32_t GetBestClearNormalLevel();
    static int32_t GetEnterableNormalLevel();
    static bool HasNextNormalLevel();
    static bool IsAllNormalLevelsCleared();
    static int32_t GetBestClearHardLevel();
    static int32_t GetEnterableHardLevel();
    static bool HasNextHardLevel();
    static bool IsAllHardLevelsCleared();
    static int32_t GetStarCount();
    static bool IsDailyStageAvailable();

    // The hard level the save records open, with the table's rule for it.
    static int32_t GetOpenHardLevel();
};
