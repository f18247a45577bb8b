#pragma once

#include <glm/vec4.hpp>

// What a tile view may ask of the board view while the player drags a tile: the
// cell under the tile is coloured, every other cell goes back to the default.
class QXUIBoardInterface {
public:
    virtual ~QXUIBoardInterface() = default;

    // Every cell background and every decoration's cell underlay.
    virtual void SetDefaultCellColorAll() = 0;
    // Nothing when the board has no such cell.
    virtual void SetCellColor(int x, int y, const glm::vec4& color) = 0;
};
