#pragma once

class QXOptionDefines {
public:
    // Intro has no record; the number stays taken so the stored types keep their values.
    enum class GameOptionType { Sound = 0, Graphic = 1, Intro = 2, Push = 3, AppEvaluate = 4, MaxCount = 5 };

    // A stored value outside these is kept as it is; the rating gate reads it as "show".
    enum class AppEvaluateShowType { FirstShow = 0, AfterShow = 1, DontShow = 2, MaxCount = 3 };
};
