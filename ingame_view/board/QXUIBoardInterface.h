#pragma once

// What a tile view may ask of the board view while the player drags a tile; the
// board view implements it.
class QXUIBoardInterface {
public:
    virtual ~QXUIBoardInterface() = default;
};
