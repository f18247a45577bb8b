#pragma once

// Where the daily stage comes from; the values of the account's EnterDailyType.
enum class QXDailyFieldType { Normal = 0, Random = 1, MaxCount = 2 };
