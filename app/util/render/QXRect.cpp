/*
 * Joins and compares rectangles by their edges and corners. The two tests share Corners and ask it
 * about b, so the order of the arguments matters.
 */
#include "app/util/render/QXRect.h"

#include <algorithm>
#include <array>

namespace Module::Utils {
namespace {

std::array<std::array<float, 2>, 4> Corners(const eng::Rect& r) {
    return {{{r.x, r.y}, {r.XMax(), r.y}, {r.x, r.YMax()}, {r.XMax(), r.YMax()}}};
}

} // namespace

eng::Rect QXRect::Union(const eng::Rect& a, const eng::Rect& b) {
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    // Any gap is covered too: 2 by 2 squares at (0, 0) and (3, 1) give a size of 5 by 3.
    return {x, y, std::max(a.XMax(), b.XMax()) - x, std::max(a.YMax(), b.YMax()) - y};
}

bool QXRect::OverlapsByCorner(const eng::Rect& a, const eng::Rect& b) {
    const auto corners = Corners(b);
    // If a lies strictly within b this is false, though the swapped call is true.
    return std::any_of(corners.begin(), corners.end(), [&](const auto& c) { return a.Contains(c[0], c[1]); });
}

bool QXRect::ContainsRect(const eng::Rect& a, const eng::Rect& b) {
    const auto corners = Corners(b);
    return std::all_of(corners.begin(), corners.end(), [&](const auto& c) { return a.Contains(c[0], c[1]); });
}

} // namespace Module::Utils
