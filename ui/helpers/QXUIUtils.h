#pragma once

#include "puzzle/board/QXBlockTypes.h"

#include <string_view>

// Sprite names and enum mappings that the tile views share.
class QXUIUtils {
public:
    // Walkers on roads are 0..3, swimmers 5..8; "" outside the table.
    static std::string_view GetWalkerSpriteName(int index);
    // "" outside the table.
    static std::string_view GetBalloonSpriteName(int index);
    // "Block_001".."Block_024" for the tile kinds, "" for anything else.
    static std::string_view GetBlockSpriteName(QXBlockKindType kind);
    // Quarter turns clockwise: Top, Right, Bottom, Left, Top.
    static QXBlockDirType RotateDirCW(QXBlockDirType dir, int turns);
    static QXBlockDirType RotateDirCW(QXBlockDirType dir) { return RotateDirCW(dir, 1); }
};
