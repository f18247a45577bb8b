#pragma once

#include "meta/category/QXFieldType.h"
#include "puzzle/stage/setting/QXIngameSettingData.h"

#include <memory>

// The game's real data set, read in its text form from the repository once per
// test program, with the game property object the stage factory reads.
class DataSetStages {
public:
    static void Load();
    static void Unload();
    // The tunables object lives in the engine's world: a test that resets the
    // world makes it again.
    static void EnsureProperties();
    static std::unique_ptr<QXIngameSettingData> Setting(QXFieldType fieldType, int level);
    // The normal level whose board has the most cells.
    static int LargestNormalLevel();
};
