#pragma once

// Sides of a cell rectangle, in the order the cell geometry names them.
enum class QXCellPosDirType { Left = 0, Right = 1, Top = 2, Bottom = 3, MaxCount = 4 };
