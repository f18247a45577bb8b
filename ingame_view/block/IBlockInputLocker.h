#pragma once

// Asked by a tile view before it lets the player drag or turn its tile; a running
// tutorial step answers it.
class IBlockInputLocker {
public:
    virtual ~IBlockInputLocker() = default;

    virtual bool IsCantDrag() const = 0;
    virtual bool IsCantRotate() const = 0;
};
