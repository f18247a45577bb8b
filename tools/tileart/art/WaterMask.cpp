/*
 * Turns the water points of a kind's path mask into white rectangles on a transparent ground.
 * HasWater and Draw both paint the mask afresh through WaterOf, so they agree on what counts as
 * water.
 */
#include "tools/tileart/art/WaterMask.h"

#include "tools/stagegen/kinds/PathMaskPainter.h"
#include "tools/tileart/art/PointGrid.h"
#include "tools/tileart/art/Svg.h"

#include <vector>

namespace tileart {

namespace {

PointGrid WaterOf(const stagegen::KindDesign& design) {
    const std::vector<int32_t> mask = stagegen::PathMaskPainter::Paint(design);
    return PointGrid::Where([&](int u, int v) {
        return mask[static_cast<std::size_t>(u + PointGrid::Size * v)] == stagegen::PathMaskPainter::Water;
    });
}

} // namespace

bool WaterMask::HasWater(const stagegen::KindDesign& design) {
    return !WaterOf(design).Empty();
}

std::string WaterMask::Draw(const stagegen::KindDesign& design) {
    Svg svg(PointGrid::Size, PointGrid::Size);
    for (const PointRect& r : WaterOf(design).Rects()) {
        // The canvas is 50 pixels wide, so point coordinates serve as pixels unscaled.
        svg.Rect(r.u, r.v, r.w, r.h, "#ffffff");
    }
    return svg.Text();
}

} // namespace tileart
