#pragma once

#include <glm/vec4.hpp>

// What a tile view may ask of the board view while the player drags a tile; the
// board view implements it.
class QXUIBoardInterface {
public:
    virtual ~QXUIBoardInterface() = default;

    // Every cell back to the default cell colour.
    virtual void SetDefaultCellColorAll() = 0;
    // The background colour of one board cell; nothing outside the board.
    virtual void SetCellColor(int x, int y, const glm::vec4& color) = 0;
};
