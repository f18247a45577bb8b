/*
 * Paints one kind from the bottom up: meadow, moat, road, bridge, pond, town and finally trees and
 * flowers. The path mask and castle area are first split into point grids, which decide where each
 * layer may go and are scaled by P to pixels. One generator, seeded per kind and dressing, runs
 * through tufts, houses and meadow dressing in that order, so an added, dropped or moved draw
 * changes everything scattered after it.
 */
#include "tools/tileart/art/TilePicture.h"

#include "tools/stagegen/kinds/PathMaskPainter.h"
#include "tools/tileart/art/PointGrid.h"
#include "tools/tileart/art/Svg.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace tileart {

namespace {

using stagegen::KindDesign;
using stagegen::PathMaskPainter;

constexpr double P = TilePicture::PixelsPerPoint;
// Points kept clear of the tile's edge by trees and houses, so that neighbours meet on bare ground.
constexpr int kEdgeMargin = 5;

// A small deterministic generator, so that every run draws the same pictures.
class Lcg {
public:
    explicit Lcg(std::uint32_t seed) : m_State(seed * 2654435761u + 12345u) {}
    std::uint32_t Next() {
        m_State = m_State * 1664525u + 1013904223u;
        // The low bits of a generator modulo a power of two repeat after short periods, so they
        // are dropped.
        return m_State >> 8;
    }
    // -range .. range
    int Jitter(int range) {
        // For range 2 the remainder runs from 0 to 4, giving -2 to 2.
        return static_cast<int>(Next() % static_cast<std::uint32_t>(2 * range + 1)) - range;
    }
    bool Chance(int percent) { return static_cast<int>(Next() % 100u) < percent; }

private:
    std::uint32_t m_State;
};

// With grow each rectangle swells by that many pixels on all sides; a second fill without it, in
// another colour, leaves the swollen part as a rim.
void FillRects(Svg& svg, const PointGrid& grid, const char* fill, double grow = 0.0) {
    for (const PointRect& r : grid.Rects()) {
        svg.Rect(r.u * P - grow, r.v * P - grow, r.w * P + 2 * grow, r.h * P + 2 * grow, fill);
    }
}

bool InPond(const KindDesign& design, int u, int v) {
    const stagegen::Pond& pond = design.Water;
    // A radius of zero or less means no pond. Distances are in mask points, and the rim itself
    // counts as inside.
    return pond.Radius > 0.0f && std::hypot(u - pond.X, v - pond.Y) <= pond.Radius;
}

int CountEdges(const KindDesign& design, QXBlockTileType type) {
    return (design.L == type) + (design.R == type) + (design.T == type) + (design.B == type);
}

void DrawTufts(Svg& svg, const PointGrid& meadow, Lcg& random) {
    for (int v = 3; v < PointGrid::Size - 3; v += 6) {
        for (int u = 3; u < PointGrid::Size - 3; u += 6) {
            const int cu = u + random.Jitter(2);
            const int cv = v + random.Jitter(2);
            // The chance is drawn only for spots that pass Covers, so the shape of the meadow also
            // steers the random sequence.
            if (!meadow.Covers(cu, cv, 1) || !random.Chance(55)) {
                continue;
            }
            // Half a point moves from the point's corner to its centre: point 10 spans pixels 40
            // to 44, centre 42.
            const double x = (cu + 0.5) * P;
            const double y = (cv + 0.5) * P;
            svg.Ellipse(x, y, 3.0, 1.6, Palette::MeadowTuft);
            svg.Ellipse(x + 3.5, y + 2.0, 2.2, 1.2, Palette::MeadowTuft);
        }
    }
}

void DrawTree(Svg& svg, double x, double y, const Dressing& dressing) {
    // The shadow goes first so that the crown covers most of it. Crown and shadow stay within 12
    // pixels of the centre, inside the 18 that Covers with half size 4 guarantees.
    svg.Ellipse(x + 3.0, y + 5.0, 9.0, 6.5, "#000000", 0.16);
    svg.Circle(x, y, 9.0, dressing.m_Crown);
    svg.Circle(x - 2.5, y - 2.5, 4.5, dressing.m_CrownLight);
    if (dressing.m_Blossom) {
        svg.Circle(x + 3.0, y + 1.5, 1.4, dressing.m_Flower);
        svg.Circle(x - 3.5, y + 3.0, 1.2, dressing.m_Flower);
    }
}

void DrawFlowers(Svg& svg, double x, double y, const Dressing& dressing) {
    svg.Circle(x, y, 1.8, dressing.m_Flower);
    svg.Circle(x + 5.0, y + 2.0, 1.6, dressing.m_Flower);
    svg.Circle(x + 1.5, y + 5.0, 1.6, dressing.m_Flower);
}

void DrawMeadowDressing(Svg& svg, const PointGrid& meadow, Lcg& random, const Dressing& dressing) {
    for (int v = kEdgeMargin + 2; v < PointGrid::Size - kEdgeMargin - 2; v += 11) {
        for (int u = kEdgeMargin + 2; u < PointGrid::Size - kEdgeMargin - 2; u += 11) {
            const int cu = u + random.Jitter(3);
            const int cv = v + random.Jitter(3);
            if (!meadow.Covers(cu, cv, 4)) {
                continue;
            }
            const double x = (cu + 0.5) * P;
            const double y = (cv + 0.5) * P;
            // Of the spots that fit, 45% get a tree, half of the remaining 55% get flowers, and
            // the rest stay bare.
            if (random.Chance(45)) {
                DrawTree(svg, x, y, dressing);
            } else if (random.Chance(50)) {
                DrawFlowers(svg, x - 3.0, y - 3.0, dressing);
            }
        }
    }
}

void DrawWalls(Svg& svg, const PointGrid& castle) {
    constexpr double thick = 6.0;
    for (const Segment& s : castle.Borders()) {
        const bool horizontal = s.v0 == s.v1;
        const double x0 = s.u0 * P;
        const double y0 = s.v0 * P;
        const double length = horizontal ? (s.u1 - s.u0) * P : (s.v1 - s.v0) * P;
        if (horizontal) {
            // The wall is laid on the castle's side of the line, so it never narrows the road or
            // moat outside.
            const double y = s.inside > 0 ? y0 : y0 - thick;
            // One pixel more at both ends makes walls overlap at inward corners, where they would
            // otherwise touch in a single point.
            svg.Rect(x0 - 1.0, y, length + 2.0, thick, Palette::Wall);
            // Battlements stand 8 pixels apart and must fit whole: a 40 pixel wall gets five, at
            // 2, 10, 18, 26 and 34.
            for (double x = x0 + 2.0; x + 3.0 <= x0 + length; x += 8.0) {
                svg.Rect(x, y + 1.5, 3.0, 3.0, Palette::WallTop);
            }
        } else {
            const double x = s.inside > 0 ? x0 : x0 - thick;
            svg.Rect(x, y0 - 1.0, thick, length + 2.0, Palette::Wall);
            for (double y = y0 + 2.0; y + 3.0 <= y0 + length; y += 8.0) {
                svg.Rect(x + 1.5, y, 3.0, 3.0, Palette::WallTop);
            }
        }
    }
}

void DrawHouses(Svg& svg, const PointGrid& castle, Lcg& random, const Dressing& dressing) {
    for (int v = 5; v < PointGrid::Size - 5; v += 10) {
        for (int u = 5; u < PointGrid::Size - 5; u += 10) {
            const int cu = u + random.Jitter(1);
            const int cv = v + random.Jitter(1);
            // Houses start 10 points apart and shift by at most 1, so centres stay at least 32
            // pixels apart along a row or column, more than the 24 of a roof's long side.
            if (!castle.Covers(cu, cv, 5) || !random.Chance(70)) {
                continue;
            }
            const bool wide = random.Chance(50);
            const double w = wide ? 24.0 : 17.0;
            const double h = wide ? 17.0 : 24.0;
            const double x = (cu + 0.5) * P - w / 2.0;
            const double y = (cv + 0.5) * P - h / 2.0;
            svg.Rect(x + 2.0, y + 3.0, w, h, "#000000", 2.0, 0.14);
            svg.Rect(x, y, w, h, dressing.m_RoofDark, 2.5);
            // The sunny slope of the roof, then its ridge.
            if (wide) {
                svg.Rect(x, y, w, h / 2.0, dressing.m_RoofLight, 2.5);
                svg.Rect(x + 1.0, y + h / 2.0 - 0.75, w - 2.0, 1.5, Palette::HouseWall);
            } else {
                svg.Rect(x, y, w / 2.0, h, dressing.m_RoofLight, 2.5);
                svg.Rect(x + w / 2.0 - 0.75, y + 1.0, 1.5, h - 2.0, Palette::HouseWall);
            }
        }
    }
}

// A round tower in the middle of a town that fills the tile's heart.
void DrawKeep(Svg& svg, const PointGrid& castle) {
    // Points 16 to 32 must be town both ways, which is pixels 64 to 132; the tower spans 83 to
    // 117.
    if (!castle.Covers(24, 24, 8)) {
        return;
    }
    const double c = TilePicture::Size / 2.0;
    svg.Circle(c + 3.0, c + 4.0, 17.0, "#000000", 0.16);
    svg.Circle(c, c, 17.0, Palette::Wall);
    svg.Circle(c, c, 12.0, Palette::WallTop);
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4.0;
        svg.Circle(c + 14.5 * std::cos(a), c + 14.5 * std::sin(a), 2.2, Palette::WallTop);
    }
}

void DrawPond(Svg& svg, const stagegen::Pond& pond) {
    const double x = (pond.X + 0.5) * P;
    const double y = (pond.Y + 0.5) * P;
    // The extra 2 pixels are half a point, so the disc reaches the outer side of points lying on
    // the radius: radius 5 gives 22 pixels of water and 24 with the bank.
    const double r = pond.Radius * P + 2.0;
    svg.Circle(x, y, r + 2.0, Palette::WaterBank);
    svg.Circle(x, y, r, Palette::Water);
}

} // namespace

std::string TilePicture::Draw(const KindDesign& design, const Dressing& dressing) {
    const std::vector<int32_t> mask = PathMaskPainter::Paint(design);
    const std::vector<bool> castleArea = PathMaskPainter::CastleArea(design);
    auto maskAt = [&](int u, int v) { return mask[static_cast<std::size_t>(u + PointGrid::Size * v)]; };
    const PointGrid castle = PointGrid::Where(
        [&](int u, int v) { return castleArea[static_cast<std::size_t>(u + PointGrid::Size * v)]; });
    const PointGrid road =
        PointGrid::Where([&](int u, int v) { return maskAt(u, v) == PathMaskPainter::Road; });
    // Pond water is left out because DrawPond paints it as a smooth disc instead of rectangles.
    const PointGrid moat = PointGrid::Where(
        [&](int u, int v) { return maskAt(u, v) == PathMaskPainter::Water && !InPond(design, u, v); });
    const PointGrid moatZone = castle.Grown(2);
    // A road counts as a bridge within two points of the castle, diagonals included.
    const PointGrid bridge = PointGrid::Where(
        [&](int u, int v) { return road.At(u, v) && moatZone.At(u, v) && !castle.At(u, v); });
    // Gate points belong to the castle and touch a road point by a side, not merely by a corner.
    const PointGrid gate = PointGrid::Where([&](int u, int v) {
        return castle.At(u, v) &&
               (road.At(u - 1, v) || road.At(u + 1, v) || road.At(u, v - 1) || road.At(u, v + 1));
    });
    const PointGrid meadow = PointGrid::Where([&](int u, int v) {
        return maskAt(u, v) == PathMaskPainter::None && !castle.At(u, v) && !InPond(design, u, v);
    });

    // The factor 7 leaves room for the offset 3, so a kind's blossoming look never shares a seed
    // with a neighbouring kind's plain one.
    Lcg random(static_cast<std::uint32_t>(design.Kind) * 7u + (dressing.m_Blossom ? 3u : 0u));
    Svg svg(Size, Size);
    svg.Rect(0, 0, Size, Size, Palette::Meadow);
    DrawTufts(svg, meadow, random);

    FillRects(svg, moat, Palette::WaterBank, 1.5);
    FillRects(svg, moat, Palette::Water);
    FillRects(svg, road, Palette::RoadEdge, 1.5);
    FillRects(svg, road, Palette::Road);
    FillRects(svg, bridge, Palette::BridgeRail);
    for (const PointRect& r : bridge.Rects()) {
        // The deck is inset by 2 pixels, leaving the rail colour visible around it.
        svg.Rect(r.u * P + 2.0, r.v * P + 2.0, r.w * P - 4.0, r.h * P - 4.0, Palette::Bridge);
    }
    if (design.Water.Radius > 0.0f) {
        DrawPond(svg, design.Water);
    }
    // A road entering from one edge, with no castle edge or pond, gets a round basin at the
    // centre. It is painted here only and adds no water points to the mask.
    const bool square = CountEdges(design, QXBlockTileType::Road) == 1 &&
                        CountEdges(design, QXBlockTileType::Castle) == 0 && design.Water.Radius <= 0.0f;
    if (square) {
        const double c = Size / 2.0;
        svg.Circle(c, c, 11.0, Palette::Wall);
        svg.Circle(c, c, 7.0, Palette::Water);
    }

    FillRects(svg, castle, Palette::Town);
    DrawHouses(svg, castle, random, dressing);
    DrawKeep(svg, castle);
    DrawWalls(svg, castle);
    // Gates come after the walls, which would otherwise run across the opening.
    FillRects(svg, gate, "#7a6553");

    DrawMeadowDressing(svg, meadow, random, dressing);
    return svg.Text();
}

} // namespace tileart
