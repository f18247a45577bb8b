#pragma once

// Input events offered to back-key receivers; only Escape is ever raised.
enum class EventCode { Escape = 0, Pause = 1, MaxCount = 2 };
