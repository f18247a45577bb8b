/*
 * Works out how many content units the screen shows, from the design size and the screen's aspect.
 * ActiveHeight makes the choice, and the width, pixel size, height factors and corners all follow
 * from it. Enabled roots are kept in a shared list in the order they were enabled, which First
 * reads.
 */
#include "toolkit/core/Root.h"

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/templates/Fields.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tk {
namespace {

std::vector<Root*>& Roots() {
    static std::vector<Root*> roots;
    return roots;
}

} // namespace

void Root::Describe(eng::Fields& fields) {
    fields("manualHeight", m_ManualHeight);
    fields("manualWidth", m_ManualWidth);
}

void Root::OnEnable() {
    Roots().push_back(this);
}

void Root::OnDisable() {
    std::erase(Roots(), this);
}

Root* Root::First() {
    return Roots().empty() ? nullptr : Roots().front();
}

void Root::SetManualSize(int width, int height) {
    m_ManualWidth = std::max(1, width);
    m_ManualHeight = std::max(1, height);
}

// For a 720 x 1280 design, a 1080 x 2400 screen has aspect 0.45, below 0.5625, so the width is
// held and the height becomes 720 / 0.45 = 1600. A wider screen keeps 1280.
int Root::ActiveHeight() const {
    const int design = std::max(1, m_ManualHeight);
    const double screenAspect = double(eng::Screen::Width()) / double(eng::Screen::Height());
    const double designAspect = double(std::max(1, m_ManualWidth)) / double(design);
    if (screenAspect >= designAspect) {
        return design;
    }
    return int(std::nearbyint(double(m_ManualWidth) / screenAspect));
}

float Root::ActiveWidth() const {
    return float(ActiveHeight()) * float(eng::Screen::Width()) / float(eng::Screen::Height());
}

float Root::PixelSizeAdjustment() const {
    return float(ActiveHeight()) / float(eng::Screen::Height());
}

// With 1600 active against a design of 1280 the factor is 1.25 and HeightGap is 320.
float Root::HeightFactor() const {
    const int design = std::max(1, m_ManualHeight);
    return float(std::max(design, ActiveHeight())) / float(design);
}

float Root::HeightGap() const {
    const int design = std::max(1, m_ManualHeight);
    return float(std::max(design, ActiveHeight()) - design);
}

void Root::WorldCorners(glm::vec3 (&out)[4]) const {
    const float hw = ActiveWidth() * 0.5f;
    const float hh = float(ActiveHeight()) * 0.5f;
    const eng::Transform& t = GetTransform();
    out[0] = t.TransformPoint({-hw, -hh, 0.0f});
    out[1] = t.TransformPoint({-hw, hh, 0.0f});
    out[2] = t.TransformPoint({hw, hh, 0.0f});
    out[3] = t.TransformPoint({hw, -hh, 0.0f});
}

} // namespace tk
