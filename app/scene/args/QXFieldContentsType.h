/*
 * Names the two field contents; MaxCount is their number, not a choice.
 */
#pragma once

enum class QXFieldContentsType { Home = 0, LevelSelect = 1, MaxCount = 2 };
