#pragma once

#include "puzzle/math/QXCoordinate.h"

// Asked by a tile view before it lets the player drag, turn or drop its tile; a
// running tutorial step answers it.
class IBlockInputLocker {
public:
    virtual ~IBlockInputLocker() = default;

    // Asked at drag start.
    virtual bool IsCantDrag() const = 0;
    // Asked on a tap.
    virtual bool IsCantRotate() const = 0;
    // While locking, a drop goes to a board cell or nowhere.
    virtual bool IsLocking() const = 0;
    // The only board cell a drop may land on; x -1 leaves every cell open.
    virtual QXCoordinate GetFocusCell() const = 0;
    // The tutorial's pictures step aside while a tile is carried.
    virtual void HidePrefabList() = 0;
    virtual void ShowPrefabList() = 0;
};
