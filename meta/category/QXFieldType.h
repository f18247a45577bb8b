#pragma once

// The stage mode; stored as an integer in tables and saves.
enum class QXFieldType { Normal = 0, Hard = 1, Daily = 2, DailyRandom = 3, MaxCount = 4 };
