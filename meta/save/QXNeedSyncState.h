#pragma once

// Where a save record stands with its cloud copy; stored as this integer.
enum class QXNeedSyncState { DontSync = 0, NeedSync = 1, Syncing = 2, MaxCount = 3 };
