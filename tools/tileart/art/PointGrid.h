#pragma once

#include <functional>
#include <vector>

namespace tileart {

// A rectangle of mask points: columns [u, u + w), rows [v, v + h).
struct PointRect {
    int u = 0;
    int v = 0;
    int w = 0;
    int h = 0;
};

// One side of a point that borders a point outside the set, merged along a row
// or a column: from (u0, v0) to (u1, v1) on the grid lines between points.
struct Segment {
    int u0 = 0;
    int v0 = 0;
    int u1 = 0;
    int v1 = 0;
    // The side of the line the set lies on: +1 right or below, -1 left or above.
    int inside = 0;
};

// A set of points of a tile's 50 x 50 mask.
class PointGrid {
public:
    static constexpr int Size = 50;

    PointGrid() : m_Points(Size * Size, false) {}
    static PointGrid Where(const std::function<bool(int u, int v)>& test);

    bool At(int u, int v) const { return u >= 0 && v >= 0 && u < Size && v < Size && m_Points[u + Size * v]; }
    void Set(int u, int v, bool on) { m_Points[u + Size * v] = on; }
    bool Empty() const;
    // Every point within `steps` rows and columns of one in the set.
    PointGrid Grown(int steps) const;
    // The set as few rectangles, rows first.
    std::vector<PointRect> Rects() const;
    // The set's borders with points outside it, inside the tile only: the tile's
    // edge is shared with the neighbour and no border.
    std::vector<Segment> Borders() const;
    // Whether the square of half size `half` around (u, v) lies wholly in the set.
    bool Covers(int u, int v, int half) const;

private:
    std::vector<bool> m_Points;
};

} // namespace tileart
