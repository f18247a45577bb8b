#pragma once

#include "app/scene/args/QXFieldContentsType.h"
#include "ingame_view/block/QXUIBlockObjectType.h"
#include "ingame_view/board/QXUIObjectNotExistType.h"
#include "puzzle/board/QXBlockTypes.h"
#include "puzzle/path/QXTilePathPropType.h"
#include "ui/root/QXUIFadeType.h"

#include <glm/glm.hpp>
#include <string_view>

// Sprite names and enum mappings that the tile views share.
class QXUIUtils {
public:
    // Walkers on roads are 0..3, swimmers 5..8; "" outside the table.
    static std::string_view GetWalkerSpriteName(int index);
    // A walker picked at random for a path: walking on roads, swimming in
    // water; any other path gets the first walker.
    static std::string_view GetRandomWalkerSpriteName(QXTilePathPropType type);
    // "" outside the table.
    static std::string_view GetBalloonSpriteName(int index);
    // "Block_001".."Block_024" for the tile kinds, "" for anything else.
    static std::string_view GetBlockSpriteName(QXBlockKindType kind);
    // Quarter turns clockwise: Top, Right, Bottom, Left, Top.
    static QXBlockDirType RotateDirCW(QXBlockDirType dir, int turns);
    static QXBlockDirType RotateDirCW(QXBlockDirType dir) { return RotateDirCW(dir, 1); }
    // The level selection has a fade of its own; every other field content
    // shares the home fade.
    static QXUIFadeType GetFadeType(QXFieldContentsType type);
    // Empty for a corner with no cell missing or with all four missing: it takes no decoration.
    static std::string_view GetCellDecoSpriteName(QXUIObjectNotExistType type);
    // The cell colour of a match-search group on the developer display: the game property's
    // colour for the index, else a colour fixed by the index.
    static glm::vec4 GetFindMatchCellColor(int index);
    // None and Unusable have no look; a value outside the kinds falls back to the first look.
    static QXUIBlockObjectType ToUIBlockObjectType(QXBlockKindType kind);
};
