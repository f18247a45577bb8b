#pragma once

// A data item of a recycling grid; the grid tells it its place in the list
// before a cell shows it.
class IReuseCellData {
public:
    virtual ~IReuseCellData() = default;
    virtual int Index() const = 0;
    virtual void SetIndex(int index) = 0;
};
