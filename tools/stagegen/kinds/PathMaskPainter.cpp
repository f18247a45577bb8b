/*
 * Rasterizes a tile design into a square grid of path codes. CastleArea first marks the points
 * under the castle; Paint leaves those at None and gives each remaining point the first match of
 * pond, road and moat. That order of precedence is what makes bridges and keeps ponds whole.
 */
#include "tools/stagegen/kinds/PathMaskPainter.h"

#include <cmath>
#include <cstdlib>

namespace stagegen {

namespace {

constexpr int kSize = PathMaskPainter::Size;
// Columns and rows run from 0 to 49, so the middle falls between 24 and 25. A road half-width of 4
// therefore covers points 21 to 28, eight in all.
constexpr float kMid = 24.5f;
constexpr float kCastleDepth = 15.5f;
constexpr float kTownHalf = 12.5f;
constexpr float kRoadHalf = 4.0f;
constexpr float kSquareHalf = 7.0f;
constexpr int kMoatWidth = 2;

// This order differs from the stored edge order (Left, Bottom, Right, Top), so these values must
// not be passed to KindTable::ShownEdge.
enum Side { Left = 0, Right = 1, Top = 2, Bottom = 3 };

QXBlockTileType EdgeOf(const KindDesign& d, int side) {
    const QXBlockTileType edges[] = {d.L, d.R, d.T, d.B};
    return edges[side];
}

// Depth of a point from a side, in points.
float Depth(int side, float u, float v) {
    switch (side) {
    case Left:
        return u;
    case Right:
        return (kSize - 1) - u;
    case Top:
        return v;
    default:
        return (kSize - 1) - v;
    }
}

// On the road band running from a side's middle towards the tile's middle.
bool OnRoadArm(int side, float u, float v, float reach) {
    const bool across = side == Left || side == Right;
    const float offset = across ? std::fabs(v - kMid) : std::fabs(u - kMid);
    return offset <= kRoadHalf && Depth(side, u, v) <= reach;
}

} // namespace

std::vector<bool> PathMaskPainter::CastleArea(const KindDesign& design) {
    std::vector<bool> castle(kSize * kSize, false);
    for (int v = 0; v < kSize; ++v) {
        for (int u = 0; u < kSize; ++u) {
            bool inside =
                design.JoinedCastle && std::fabs(u - kMid) <= kTownHalf && std::fabs(v - kMid) <= kTownHalf;
            for (int side = 0; side < 4 && !inside; ++side) {
                // Depths 0 to 15 pass, which makes a wall piece 16 points thick.
                inside = EdgeOf(design, side) == QXBlockTileType::Castle && Depth(side, u, v) < kCastleDepth;
            }
            castle[u + kSize * v] = inside;
        }
    }
    return castle;
}

std::vector<int32_t> PathMaskPainter::Paint(const KindDesign& design) {
    const std::vector<bool> castle = CastleArea(design);
    std::vector<int32_t> mask(kSize * kSize, None);
    int roads = 0;
    bool anyCastle = false;
    for (int side = 0; side < 4; ++side) {
        roads += EdgeOf(design, side) == QXBlockTileType::Road;
        anyCastle = anyCastle || EdgeOf(design, side) == QXBlockTileType::Castle;
    }
    auto isCastle = [&](int u, int v) {
        // Points outside the grid count as no castle, so the moat search can run over the border
        // without reading outside the vector.
        return u >= 0 && v >= 0 && u < kSize && v < kSize && castle[u + kSize * v];
    };

    for (int v = 0; v < kSize; ++v) {
        for (int u = 0; u < kSize; ++u) {
            const int i = u + kSize * v;
            if (castle[i]) {
                continue;
            }
            bool moat = false;
            for (int dv = -kMoatWidth; dv <= kMoatWidth && !moat; ++dv) {
                for (int du = -kMoatWidth; du <= kMoatWidth && !moat; ++du) {
                    moat = isCastle(u + du, v + dv);
                }
            }
            const Pond& pond = design.Water;
            const bool inPond = pond.Radius > 0.0f && std::hypot(u - pond.X, v - pond.Y) <= pond.Radius;
            bool road = false;
            for (int side = 0; side < 4 && !road; ++side) {
                if (EdgeOf(design, side) != QXBlockTileType::Road) {
                    continue;
                }
                // A lone road runs on to the castle gate when there is a castle,
                // else it ends in a village square.
                const float reach = roads == 1 && anyCastle ? kSize : kMid + kRoadHalf;
                road = OnRoadArm(side, u, v, reach);
            }
            if (roads == 1 && !anyCastle && pond.Radius <= 0.0f) {
                road = road || (std::fabs(u - kMid) <= kSquareHalf && std::fabs(v - kMid) <= kSquareHalf);
            }
            if (inPond) {
                mask[i] = Water;
            } else if (road) {
                mask[i] = Road;
            } else if (moat) {
                mask[i] = Water;
            }
        }
    }
    return mask;
}

} // namespace stagegen
