#pragma once

#include <glm/vec3.hpp>

#include <functional>

namespace Module::Utils {

// Drawing aids for tools that show paths in a scene view.
class QXGizmo {
public:
    using LineDrawer = std::function<void(const glm::vec3& from, const glm::vec3& to)>;

    // The cubic Bezier point at t, t clamped to 0..1.
    static glm::vec3 Bezier(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                            const glm::vec3& p3, float t);
    // A curve from `from` to `to` bent sideways by 1% of its length, drawn as
    // 20 straight lines; nothing when the ends are equal. A curve along the up
    // axis has no side to bend to and is drawn straight.
    static void DrawCurve(const glm::vec3& from, const glm::vec3& to, const LineDrawer& draw);
};

} // namespace Module::Utils
