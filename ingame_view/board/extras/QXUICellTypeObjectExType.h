#pragma once

// The kinds of extra object a cell can carry.
enum class QXUICellTypeObjectExType { None = 0, TutorialLocker = 1, MaxCount = 2 };
