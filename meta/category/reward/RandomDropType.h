#pragma once

// How a reward drop table picks its reward; fixed by the table's class, never stored.
enum class RandomDropType { None = 0, Assign = 1, Random = 2, MaxCount = 3 };
