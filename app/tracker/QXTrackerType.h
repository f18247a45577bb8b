#pragma once

// No tracker kinds exist yet.
enum class QXTrackerType { MaxCount = 0 };
