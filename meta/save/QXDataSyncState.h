#pragma once

enum class QXDataSyncState { Done = 0, NeedSync = 1, Syncing = 2, NeedSyncInSyncing = 3, MaxCount = 4 };
