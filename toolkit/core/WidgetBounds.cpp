/*
 * Carries the world corners of widgets into another transform's space and grows one axis-aligned
 * rectangle around them.
 */
#include "toolkit/core/WidgetBounds.h"

#include "engine/core/Object.h"
#include "toolkit/core/Widget.h"

#include <limits>
#include <vector>

namespace tk {

bool WidgetBounds::Relative(const eng::Transform& space, const eng::Object& content, glm::vec4& out) {
    std::vector<Widget*> widgets;
    content.GetComponentsInChildren<Widget>(widgets);
    const glm::mat4 toSpace = space.WorldToLocal();
    // The limits start inside out, so the first corner replaces both.
    glm::vec2 lo(std::numeric_limits<float>::max());
    glm::vec2 hi(std::numeric_limits<float>::lowest());
    bool any = false;
    for (Widget* w : widgets) {
        if (!w->IsActiveAndEnabled()) {
            continue;
        }
        glm::vec3 corners[4];
        w->WorldCorners(corners);
        // All four corners are needed, since in a turned widget any of them may be the outermost.
        for (const glm::vec3& c : corners) {
            const glm::vec2 p = glm::vec2(toSpace * glm::vec4(c, 1.0f));
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        any = true;
    }
    out = any ? glm::vec4(lo, hi) : glm::vec4(0.0f);
    return any;
}

} // namespace tk
