/*
 * Holds a tile's points as a flat row-major set and derives shapes from it: grown sets, rectangles
 * to fill and border lines to build walls on. Reads go through At, which answers false outside the
 * tile, so Grown, Borders and Covers can probe past the edge without bounds checks of their own.
 * Where fills a grid by asking a test about each point in row order.
 */
#include "tools/tileart/art/PointGrid.h"

namespace tileart {

PointGrid PointGrid::Where(const std::function<bool(int u, int v)>& test) {
    PointGrid grid;
    for (int v = 0; v < Size; ++v) {
        for (int u = 0; u < Size; ++u) {
            grid.Set(u, v, test(u, v));
        }
    }
    return grid;
}

bool PointGrid::Empty() const {
    for (bool on : m_Points) {
        if (on) {
            return false;
        }
    }
    return true;
}

PointGrid PointGrid::Grown(int steps) const {
    return Where([&](int u, int v) {
        for (int dv = -steps; dv <= steps; ++dv) {
            for (int du = -steps; du <= steps; ++du) {
                if (At(u + du, v + dv)) {
                    return true;
                }
            }
        }
        return false;
    });
}

std::vector<PointRect> PointGrid::Rects() const {
    std::vector<bool> used(m_Points.size(), false);
    std::vector<PointRect> rects;
    for (int v = 0; v < Size; ++v) {
        for (int u = 0; u < Size; ++u) {
            // The used marks keep rectangles from overlapping: each point of the set lands in
            // exactly one.
            if (!At(u, v) || used[u + Size * v]) {
                continue;
            }
            int w = 0;
            // Width is fixed first, stopping also at points claimed by a taller rectangle from a
            // row above.
            while (u + w < Size && At(u + w, v) && !used[u + w + Size * v]) {
                ++w;
            }
            int h = 1;
            // A further row joins only if its whole width is set and unclaimed; a failed row
            // leaves h as it was.
            for (bool grows = true; grows && v + h < Size; h += grows ? 1 : 0) {
                for (int i = 0; i < w && grows; ++i) {
                    grows = At(u + i, v + h) && !used[u + i + Size * (v + h)];
                }
            }
            for (int dv = 0; dv < h; ++dv) {
                for (int i = 0; i < w; ++i) {
                    used[u + i + Size * (v + dv)] = true;
                }
            }
            rects.push_back({u, v, w, h});
        }
    }
    return rects;
}

std::vector<Segment> PointGrid::Borders() const {
    std::vector<Segment> segments;
    // Horizontal lines between rows v - 1 and v.
    for (int v = 1; v < Size; ++v) {
        for (int u = 0; u < Size;) {
            const bool above = At(u, v - 1);
            const bool below = At(u, v);
            if (above == below) {
                ++u;
                continue;
            }
            int end = u;
            // A run ends where either side changes, so inside holds for its full length. A set
            // filling rows 0 to 9 gives {0, 10, 50, 10, -1}.
            while (end < Size && At(end, v - 1) == above && At(end, v) == below) {
                ++end;
            }
            segments.push_back({u, v, end, v, below ? 1 : -1});
            u = end;
        }
    }
    // Vertical lines between columns u - 1 and u.
    for (int u = 1; u < Size; ++u) {
        for (int v = 0; v < Size;) {
            const bool left = At(u - 1, v);
            const bool right = At(u, v);
            if (left == right) {
                ++v;
                continue;
            }
            int end = v;
            while (end < Size && At(u - 1, end) == left && At(u, end) == right) {
                ++end;
            }
            segments.push_back({u, v, u, end, right ? 1 : -1});
            v = end;
        }
    }
    return segments;
}

bool PointGrid::Covers(int u, int v, int half) const {
    for (int dv = -half; dv <= half; ++dv) {
        for (int du = -half; du <= half; ++du) {
            // A square reaching past the tile's edge fails here, since At is false out there.
            if (!At(u + du, v + dv)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace tileart
