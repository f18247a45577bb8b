#pragma once

// Stored as its integer in the progress save's command list.
enum class QXExecuteCommandType { Swipe = 0, Rotate = 1, MaxCount = 2 };
