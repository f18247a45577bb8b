/*
 * Draws a slightly bowed curve as short lines through the caller's drawer, sampling Bezier at even
 * steps of t.
 */
#include "app/util/render/QXGizmo.h"

#include "puzzle/math/QXMath.h"

#include <glm/geometric.hpp>

namespace Module::Utils {
namespace {

constexpr int kCurveSegments = 20;
constexpr float kBendFactor = 0.01f;

} // namespace

glm::vec3 QXGizmo::Bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                          float t) {
    return QXMath::CubicBezier(p0, p1, p2, p3, t);
}

void QXGizmo::DrawCurve(const glm::vec3& from, const glm::vec3& to, const LineDrawer& draw) {
    if (from == to || !draw) {
        return;
    }
    const glm::vec3 d = to - from;
    // Two cross products give a direction square to d, in the plane of d and the up axis. For d =
    // (10, 0, 0), side is (0, 0, -10), normal (0, 100, 0) and bend (0, 0.1, 0).
    const glm::vec3 side = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), d);
    const glm::vec3 normal = glm::cross(d, side);
    const float normalLength = glm::length(normal);
    // Along the up axis the normal is zero, and dividing by its length would give NaN.
    const glm::vec3 bend =
        normalLength > 1e-6f ? normal / normalLength * (glm::length(d) * kBendFactor) : glm::vec3(0.0f);
    const glm::vec3 c1 = from + bend;
    const glm::vec3 c2 = to + bend;
    glm::vec3 last = from;
    for (int i = 1; i <= kCurveSegments; ++i) {
        const glm::vec3 next = Bezier(from, c1, c2, to, static_cast<float>(i) / kCurveSegments);
        draw(last, next);
        last = next;
    }
}

} // namespace Module::Utils
