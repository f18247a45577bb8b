#pragma once

// The return reminders; scheduling MaxCount schedules Day1.
enum class LocalPushType { Day1 = 0, Day3 = 1, Day7 = 2, DailyPuzzle = 3, MaxCount = 4 };
